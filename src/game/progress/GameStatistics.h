#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/base/KOB_JY_Singleton.h"
#include "game/progress/GameStat.h"

namespace hh {

/// The player's long-term counters. The save file shares them and writes them with its next save; nothing here saves.
/// An unknown id reads as 0, and writes to it are ignored. Starts after the save file.
class GameStatistics : public KOB_JY_Singleton<GameStatistics>, public IInitCallBack {
public:
    static constexpr std::string_view PLAY_TIME = "STAT_PLAY_TIME";  // seconds
    static constexpr std::string_view HIGHSCORE = "STAT_HIGHSCORE";
    static constexpr std::string_view PLAY_COUNT = "STAT_PLAY_COUNT";
    static constexpr std::string_view AVG_SCORE = "STAT_AVG_SCORE";
    static constexpr std::string_view CUMULATIVE_SCORE = "STAT_CUMULATIVE_SCORE";
    static constexpr std::string_view DIAMONDS_COLLECTED = "STAT_DIAMONDS_COLLECTED";  // no counter has it
    static constexpr std::string_view WORDS_COLLECTED = "STAT_WORDS_COLLECTED";
    static constexpr std::string_view PERFECT_SLIDER_STOPS = "STAT_PERFECT_SLIDER_STOPS";
    static constexpr std::string_view LAST_PERFECT = "STAT_LAST_PERFECT";

    /// The id, the counter, and the amount that was passed in.
    static inline Event<const std::string&, const GameStat&, int> gameStatUpdated;

    void Init(Action callBack) override;

    void IncreaseStat(std::string_view id, int amount);
    void LogIncreasingStat(std::string_view statID, int amountIncrease) { IncreaseStat(statID, amountIncrease); }
    /// Raises the event even if the count stays.
    void LogMaxStat(std::string_view statID, int amount);
    void LogMinStat(std::string_view statID, int amount);
    void LogGenericStat(std::string_view statID, int amount);
    // These two raise no event.
    void SetStatValue(std::string_view statID, int amount);
    void ResetStatValue(std::string_view statID) { SetStatValue(statID, 0); }

    int GetStatValue(std::string_view statID) const;
    GameStat* GetGameStat(std::string_view statID) const;

protected:
    void OnEnable() override;

private:
    void LoadStats();
    void CountPlayTime();

    std::shared_ptr<GameStatMap> statsDict = std::make_shared<GameStatMap>();
    double m_SceneLoadedAt = 0;  // game time
};

}  // namespace hh
