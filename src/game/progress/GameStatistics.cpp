#include "game/progress/GameStatistics.h"

#include "engine/core/Time.h"
#include "game/flow/LevelLoader.h"
#include "game/progress/GameDataManager.h"

namespace hh {

void GameStatistics::OnEnable() {
    Listen(GameDataManager::gameSaveUpdated, &GameStatistics::LoadStats);
    Listen(LevelLoader::beforeLevelLoad, [this](const std::string&) { CountPlayTime(); });
    Listen(Scenes::sceneLoaded, [this](const std::string&) { m_SceneLoadedAt = Time::Now(); });
}

void GameStatistics::Init(Action callBack) {
    const auto define = [this](std::string_view id, const char* description, bool visible) {
        statsDict->emplace(id, GameStat{.statID = std::string(id), .statDescr = description, .isVisible = visible});
    };
    define(HIGHSCORE, "Highscore", true);
    define(PLAY_COUNT, "Play Count", true);
    define(AVG_SCORE, "Avg Score", true);
    define(CUMULATIVE_SCORE, "Total Score Sum", true);
    define(PLAY_TIME, "Time Played", false);
    define(WORDS_COLLECTED, "Words Collected", false);
    define(PERFECT_SLIDER_STOPS, "Perfect Kicks", false);
    define(LAST_PERFECT, "Last Perfect", false);
    LoadStats();
    FinishInit(callBack);
}

void GameStatistics::LoadStats() {
    auto& saves = GameDataManager::Instance();
    // No counter goes below 0 in play, and a play count of -1 would have the average divide by zero.
    for (const auto& [id, saved] : saves.GetGameStats()) SetStatValue(id, std::max(saved.Count(), 0));
    saves.SaveStats(statsDict);
}

void GameStatistics::CountPlayTime() { IncreaseStat(PLAY_TIME, SaturatingCast<int>(Time::Now() - m_SceneLoadedAt)); }

void GameStatistics::IncreaseStat(std::string_view id, int amount) {
    GameStat* stat = GetGameStat(id);
    if (!stat) return;
    stat->IncreaseStatValue(amount);
    gameStatUpdated.Raise(stat->ID(), *stat, amount);
}

void GameStatistics::LogMaxStat(std::string_view statID, int amount) {
    GameStat* stat = GetGameStat(statID);
    if (!stat) return;
    stat->SetCount(std::max(stat->Count(), amount));
    gameStatUpdated.Raise(stat->ID(), *stat, amount);
}

void GameStatistics::LogMinStat(std::string_view statID, int amount) {
    if (amount < GetStatValue(statID)) LogGenericStat(statID, amount);
}

void GameStatistics::LogGenericStat(std::string_view statID, int amount) {
    GameStat* stat = GetGameStat(statID);
    if (!stat) return;
    stat->SetCount(amount);
    gameStatUpdated.Raise(stat->ID(), *stat, amount);
}

void GameStatistics::SetStatValue(std::string_view statID, int amount) {
    if (GameStat* stat = GetGameStat(statID)) stat->SetCount(amount);
}

int GameStatistics::GetStatValue(std::string_view statID) const {
    const GameStat* stat = GetGameStat(statID);
    return stat ? stat->Count() : 0;
}

GameStat* GameStatistics::GetGameStat(std::string_view statID) const {
    const auto found = statsDict->find(statID);
    return found == statsDict->end() ? nullptr : &found->second;
}

}  // namespace hh
