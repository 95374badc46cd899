#include "game/progress/GameDataManager.h"

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Nrbf.h"
#include "game/progress/CharacterDataManager.h"

namespace hh {
namespace {

std::filesystem::path SavePath() { return Application::DataFolder().string().append(GameDataManager::SaveFileName); }

/// Far more than the catalogue and the statistics fill.
constexpr std::size_t kMaxSaveBytes = 4 << 20;

/// The first item is unlocked and selected.
PlayerItemsData DefaultItems(const std::vector<std::string>& ids) {
    PlayerItemsData items{.CurrSelected = ids.at(0)};
    for (const std::string& id : ids) items.UnlockDict[id] = id == items.CurrSelected;
    return items;
}

/// Takes the saved value for each key that `current` has.
template <class Map>
void MergeKnown(Map& current, const Map& saved) {
    for (auto& [id, value] : current) {
        if (const auto found = saved.find(id); found != saved.end()) value = found->second;
    }
}

void Merge(PlayerItemsData& current, const std::optional<PlayerItemsData>& saved) {
    if (!saved) return;
    if (!saved->CurrSelected.empty()) current.CurrSelected = saved->CurrSelected;
    MergeKnown(current.UnlockDict, saved->UnlockDict);
}

PlayerData InRange(PlayerData player) {
    player.Level = std::max(player.Level, 1);
    player.SubLevel = std::max(player.SubLevel, 0);
    player.StageLevel = std::max(player.StageLevel, 0);
    if (std::isnan(player.CurrSkinProg) || player.CurrSkinProg < 0 || player.CurrSkinProg >= 1) player.CurrSkinProg = 0;
    return player;
}

PickupWordsData InRange(PickupWordsData words) {
    constexpr int kWordCount = std::ssize(kPickupWords);
    // One past the last word is what collecting that word leaves, until the game starts the list again.
    if (words.currentWordIndex < 0 || words.currentWordIndex > kWordCount) words.currentWordIndex = 0;
    if (words.lastCompletedWordIndex < 0 || words.lastCompletedWordIndex >= kWordCount) {
        words.lastCompletedWordIndex = -1;
    }
    // An unfinished word must have a letter left to finish it with.
    const std::string_view word = kPickupWords[static_cast<std::size_t>(words.currentWordIndex % kWordCount)];
    const int missing = words.lastCompletedWordIndex == words.currentWordIndex ? 0 : 1;
    words.lastPickedLetterIndex =
        std::clamp(words.lastPickedLetterIndex, -1, static_cast<int>(word.size()) - 1 - missing);
    return words;
}

void BringIntoRange(GameUpgradesData& upgrades) {
    const auto inRange = [](int level) { return std::clamp(level, 1, GameUpgradesData::kMaxLevel); };
    for (int* level : {&upgrades.KickForceLevel, &upgrades.MaxScoreLevel, &upgrades.OfflineEarningsLevel}) {
        *level = inRange(*level);
    }
    if (const int speed = inRange(upgrades.SpeedLevel()); speed != upgrades.SpeedLevel()) upgrades.SetSpeedLevel(speed);
    upgrades.LastOfflineStamp = upgrades.LastOfflineStamp.ToUtc(Application::GetHost().UtcOffset());
}

}  // namespace

void GameDataManager::Init(Action callBack) {
    InitDataManager();
    FinishInit(callBack);
}

void GameDataManager::InitDataManager() {
    _gameUpgradesData.SetSpeedLevel(1);
    _gameUpgradesData.ResetOfflineStamp();
    InitCharactersData();
    InitPlatformsData();
    InitGameItemsStatusMap();
    m_IsLoaded = true;
    std::error_code ignored;
    if (std::filesystem::exists(SavePath(), ignored)) {
        Load();
    } else {
        Save();
    }
}

void GameDataManager::InitCharactersData() {
    _playerCharacterData = DefaultItems(CharacterDataManager::Instance().GetAllCharacterIDS());
}

void GameDataManager::InitPlatformsData() {
    _playerPlatformData = DefaultItems(CharacterDataManager::Instance().GetAllPlatformIDS());
}

void GameDataManager::InitGameItemsStatusMap() {
    for (const std::string& id : CharacterDataManager::Instance().GetAllItemIDS()) {
        _gameItemsNewStatusMap[id] = NewItemStatus::Locked;
    }
}

void GameDataManager::Load() {
    const std::filesystem::path path = SavePath();
    if (deleteFile) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        Log::Warning("******* SAVE FILE NOT FOUND, SAVING A NEW FILE***********");
        Save();
        return;
    }
    const auto bytes = Files::LoadStored(path, kMaxSaveBytes, "The save file");
    if (!bytes) return Save();
    try {
        LoadSaveData(SaveData::Decode(*bytes));
    } catch (const Nrbf::Error& error) {
        Log::Warning("Error loading save file! Overwriting new one...{}", error.what());
        Files::SetAside(path, error.what());
        Save();
    }
}

void GameDataManager::LoadSaveData(const SaveData& saved) {
    highscore = saved.Highscore;
    if (saved.playerData) _playerData = InRange(*saved.playerData);
    if (saved.pickupWordsData) _pickupWordsData = InRange(*saved.pickupWordsData);
    if (saved.gameUpgradesData) {
        _gameUpgradesData = *saved.gameUpgradesData;
        BringIntoRange(_gameUpgradesData);
    }
    Merge(_playerCharacterData, saved.playerCharacterData);
    Merge(_playerPlatformData, saved.playerPlatformData);
    MergeKnown(_gameItemsNewStatusMap, saved.gameItemsNewStatusMap);
    gameStats = std::make_shared<GameStatMap>(saved.GameStats);
}

void GameDataManager::Save() {
    // Before start-up has read the file, writing would replace the player's progress with nothing.
    if (!m_IsLoaded) return;
    m_DelayedSave.Stop();
    SaveData data = CreateNewSaveFromCurrent();
    data.gameUpgradesData = _gameUpgradesData;
    data.gameItemsNewStatusMap = _gameItemsNewStatusMap;
    data.playerData = _playerData;
    Files::Store(SavePath(), data.Encode());
    gameSaved.Raise();
}

void GameDataManager::AutoSaveIn(int seconds) {
    if (!m_DelayedSave.IsRunning()) m_DelayedSave = StartRoutine(SaveAfter(static_cast<float>(seconds)));
}

Routine GameDataManager::SaveAfter(float seconds) {
    co_await Wait::Seconds(seconds);
    Save();
}

void GameDataManager::OverWriteSaveData(const SaveData& saveData) {
    LoadSaveData(saveData);
    Save();
    gameSaveUpdated.Raise();
}

SaveData GameDataManager::CreateNewSaveFromCurrent() const {
    return {highscore, *gameStats, _playerCharacterData, _playerPlatformData, _pickupWordsData};
}

void GameDataManager::SetHighscore(int hs) {
    if (hs <= highscore) return;
    highscore = hs;
    Save();
}

void GameDataManager::SetPlayerData(const PlayerData& pd) {
    _playerData = pd;
    Save();
}

void GameDataManager::SetPickUpWordsData(const PickupWordsData& pwd) {
    _pickupWordsData = pwd;
    Save();
}

void GameDataManager::SetGameUpgradesData(const GameUpgradesData& gud) {
    _gameUpgradesData = gud;
    Save();
}

void GameDataManager::SetPlayerCharacterData(const PlayerCharacterData& pcd) {
    _playerCharacterData = pcd;
    Save();
}

void GameDataManager::SetPlayerPlatformData(const PlayerPlatformData& pcd) {
    _playerPlatformData = pcd;
    Save();
}

void GameDataManager::Select(PlayerItemsData& items, std::string_view id) {
    if (!items.UnlockDict.contains(id)) return;
    items.CurrSelected = id;
    Save();
}

void GameDataManager::Unlock(PlayerItemsData& items, std::string_view id) {
    const auto found = items.UnlockDict.find(id);
    if (found == items.UnlockDict.end()) return;
    found->second = true;
    Save();
}

NewItemStatus GameDataManager::GetGameItemStatus(std::string_view id) const {
    const auto found = _gameItemsNewStatusMap.find(id);
    return found == _gameItemsNewStatusMap.end() ? NewItemStatus::Locked : found->second;
}

void GameDataManager::SetGameItemStatus(std::string_view id, NewItemStatus status) {
    const auto found = _gameItemsNewStatusMap.find(id);
    if (found != _gameItemsNewStatusMap.end()) found->second = status;
    Save();
}

std::vector<GameStat> GameDataManager::GetGameStatsList() const {
    if (gameStats->empty()) Log::Info("Stats null?");
    std::vector<GameStat> list;
    for (const auto& [id, stat] : *gameStats) list.push_back(stat);
    return list;
}

}  // namespace hh
