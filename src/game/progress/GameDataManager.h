#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/KOB_JY_Singleton.h"
#include "game/progress/SaveData.h"

namespace hh {

/// Owns the player's progress, reads the save file at start-up and rewrites it at every change. The getters give the
/// live records: a change made in place is written by the next save. Starts after the catalogue.
class GameDataManager : public KOB_JY_Singleton<GameDataManager>, public IInitCallBack {
public:
    static constexpr std::string_view SaveFileName = "/XJData.KOB";

    /// The data was replaced by `OverWriteSaveData`.
    static inline Event<> gameSaveUpdated;
    static inline Event<> gameSaved;

    /// Start from nothing, whatever is stored.
    bool deleteFile = false;

    void Init(Action callBack) override;

    /// A failed write is logged, and the next save tries again.
    void Save();
    /// Game time. Any save meanwhile takes its place.
    void AutoSaveIn(int seconds);
    void OverWriteSaveData(const SaveData& saveData);
    SaveData CreateNewSaveFromCurrent() const;
    void ResetData() {}

    int GetHighscore() const { return highscore; }
    /// Keeps only a better score.
    void SetHighscore(int hs);

    PlayerData& GetPlayerData() { return _playerData; }
    int GetPlayerLevel() const { return _playerData.Level; }
    void SetPlayerData(const PlayerData& pd);

    PickupWordsData& GetPickupWordsData() { return _pickupWordsData; }
    void SetPickUpWordsData(const PickupWordsData& pwd);

    GameUpgradesData& GetGameUpgradesData() { return _gameUpgradesData; }
    void SetGameUpgradesData(const GameUpgradesData& gud);

    // The setters that take an id ignore one that the catalogue does not have. A stored selection may be such an id.

    PlayerCharacterData& GetPlayerCharacterData() { return _playerCharacterData; }
    const std::string& GetCurrentSelectedCharacter() const { return _playerCharacterData.CurrSelected; }
    void SetPlayerCharacterData(const PlayerCharacterData& pcd);
    void SetCurrentSelectedCharacter(std::string_view cid) { Select(_playerCharacterData, cid); }
    void SetCharacterBought(std::string_view cid) { Unlock(_playerCharacterData, cid); }

    PlayerPlatformData& GetPlayerPlatformData() { return _playerPlatformData; }
    const std::string& GetCurrentSelectedPlatform() const { return _playerPlatformData.CurrSelected; }
    void SetPlayerPlatformData(const PlayerPlatformData& pcd);
    void SetCurrentSelectedPlatform(std::string_view pid) { Select(_playerPlatformData, pid); }
    void SetPlatformBought(std::string_view cid) { Unlock(_playerPlatformData, cid); }

    NewItemStatus GetGameItemStatus(std::string_view id) const;
    void SetGameItemStatus(std::string_view id, NewItemStatus status);

    GameStatMap GetGameStats() const { return *gameStats; }
    std::vector<GameStat> GetGameStatsList() const;
    /// Shares the caller's map, so that every later save writes what it holds by then. Does not save.
    void SaveStats(std::shared_ptr<const GameStatMap> stats) { gameStats = std::move(stats); }

private:
    void InitDataManager();
    void InitCharactersData();
    void InitPlatformsData();
    void InitGameItemsStatusMap();
    void Load();
    void LoadSaveData(const SaveData& saved);
    void Select(PlayerItemsData& items, std::string_view id);
    void Unlock(PlayerItemsData& items, std::string_view id);
    Routine SaveAfter(float seconds);

    int highscore = 0;
    std::shared_ptr<const GameStatMap> gameStats = std::make_shared<GameStatMap>();
    PlayerCharacterData _playerCharacterData;
    PlayerPlatformData _playerPlatformData;
    PickupWordsData _pickupWordsData;
    GameUpgradesData _gameUpgradesData;
    PlayerData _playerData;
    ItemStatusMap _gameItemsNewStatusMap;
    RoutineHandle m_DelayedSave;
    bool m_IsLoaded = false;
};

}  // namespace hh
