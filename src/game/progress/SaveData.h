#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/storage/DateTime.h"
#include "game/progress/GameStat.h"

// The records of the save file. Their members' names and order are the file's.
namespace hh {

enum class NewItemStatus { Locked, New, Checked };

struct PlayerData {
    int Level = 1;
    int SubLevel = 1;  // within the stage, from 1; 0 stands for "work it out from the level", here and below
    int StageLevel = 1;
    int GroupID = 0;
    int PoolIndex = 0;
    int CurrColorPaletteIndex = 0;
    float CurrSkinProg = 0;  // towards the next skin, from 0 to just under 1
};

/// What the player has of one catalogue.
struct PlayerItemsData {
    std::string CurrSelected;
    std::map<std::string, bool, std::less<>> UnlockDict;
};
using PlayerCharacterData = PlayerItemsData;
using PlayerPlatformData = PlayerItemsData;

/// The bonus words, which `PickupWordsData` counts through.
inline constexpr std::array<std::string_view, 1> kPickupWords{"BONUS"};

struct PickupWordsData {
    int currentWordIndex = 0;
    int lastPickedLetterIndex = -1;
    int lastCompletedWordIndex = -1;
};

class GameUpgradesData {
public:
    /// Far beyond what coins can buy. It bounds the work that a damaged level can cause.
    static constexpr int kMaxLevel = 1000;

    static inline Event<> EventOnSpeedChange;

    int KickForceLevel = 1;
    int MaxScoreLevel = 1;
    int OfflineEarningsLevel = 1;
    /// When the player last left, until that absence has been paid for.
    DateTime LastOfflineStamp{.kind = DateTime::Kind::Utc};

    int SpeedLevel() const { return m_SpeedLevel; }
    void SetSpeedLevel(int level) {
        m_SpeedLevel = level;
        EventOnSpeedChange.Raise();
    }

    bool HasOfflineStamp() const;
    void ResetOfflineStamp();

private:
    friend struct SaveData;

    int m_SpeedLevel = 1;
};

using ItemStatusMap = std::map<std::string, NewItemStatus, std::less<>>;

/// The root of the save file, which may lack any of the records.
struct SaveData {
    int Highscore = 0;
    GameStatMap GameStats;
    std::optional<PlayerCharacterData> playerCharacterData;
    std::optional<PlayerPlatformData> playerPlatformData;
    std::optional<PickupWordsData> pickupWordsData;
    std::optional<GameUpgradesData> gameUpgradesData;
    ItemStatusMap gameItemsNewStatusMap;
    std::optional<PlayerData> playerData;

    std::string Encode() const;
    /// The values as stored, in range or not. Throws `Nrbf::Error`.
    static SaveData Decode(std::string_view bytes);
};

}  // namespace hh
