/*
 * Turns statistic updates into lasting achievement flags in the settings. Each update passes from
 * CheckAchievements, which selects by statistic, through ProcessAchievement, which drops those
 * already recorded, to ProcessAchievementRaw, which tests the count and writes 1.
 * RefreshAchievements enters at the last step with the current counts. The flag is never cleared
 * here, so a count that falls later takes nothing back.
 */
#include "game/progress/KOB_AchievementsManager.h"

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "game/progress/GameStatistics.h"

namespace hh {
namespace {

// The default criterion is GT, so the count is one below the goal: 49 is first passed at 50.
KOB_Achievement Above(const char* id, std::string_view statID, int count) {
    return {.id = id, .associatedStatID = std::string(statID), .unlockCount = count};
}

bool IsMet(const KOB_Achievement& ach, int count) {
    switch (ach.Criteria()) {
        case KOB_Achievement::UnlockCriteria::GT:
            return count > ach.UnlockCount();
        case KOB_Achievement::UnlockCriteria::LT:
            return count < ach.UnlockCount();
        case KOB_Achievement::UnlockCriteria::EQ:
            return count == ach.UnlockCount();
    }
    // Reached only by a criterion outside the enumeration, which counts as not met.
    return false;
}

}  // namespace

void KOB_AchievementsManager::Init(Action callBack) {
    GameStatistics::gameStatUpdated.Subscribe(this, &KOB_AchievementsManager::CheckAchievements);
    m_Achievements = {Above("achievement_score_50", GameStatistics::HIGHSCORE, 49),
                      Above("achievement_score_100", GameStatistics::HIGHSCORE, 99),
                      Above("achievement_score_300", GameStatistics::HIGHSCORE, 299),
                      Above("achievement_plays_10", GameStatistics::PLAY_COUNT, 9),
                      Above("achievement_plays_50", GameStatistics::PLAY_COUNT, 49),
                      Above("achievement_plays_200", GameStatistics::PLAY_COUNT, 199)};
    FinishInit(callBack);
}

void KOB_AchievementsManager::CheckAchievements(const std::string& statID, const GameStat& stat, int amount) {
    for (const KOB_Achievement& ach : m_Achievements) {
        if (ach.AssociatedStatID() == statID) ProcessAchievement(ach, stat, amount);
    }
}

void KOB_AchievementsManager::ProcessAchievement(const KOB_Achievement& ach, const GameStat& stat,
                                                 int /*amountAdded*/) {
    if (Settings::GetInt(ach.ID()) == 1 || ach.AchieveType() == KOB_Achievement::AchievementType::Incremental) return;
    ProcessAchievementRaw(ach, stat);
}

// Has no check for a recorded or incremental achievement; writing 1 again changes nothing.
void KOB_AchievementsManager::ProcessAchievementRaw(const KOB_Achievement& ach, const GameStat& stat) {
    if (IsMet(ach, stat.Count())) Settings::SetInt(ach.ID(), 1);
}

void KOB_AchievementsManager::RefreshAchievements() {
    for (const KOB_Achievement& ach : m_Achievements) {
        // A statistic that is not found gives null, and its achievements are passed over.
        if (const GameStat* stat = GameStatistics::Instance().GetGameStat(ach.AssociatedStatID())) {
            ProcessAchievementRaw(ach, *stat);
        }
    }
}

// Clears only the flag in memory, which the checks above do not consult, so achievements recorded
// in the settings stay reached.
void KOB_AchievementsManager::ResetAllAchievementsLocal() {
    for (KOB_Achievement& ach : m_Achievements) ach.SetAchievementStatus(false);
}

void KOB_AchievementsManager::DebugAch() const {
    for (const KOB_Achievement& ach : m_Achievements) {
        Log::Info("Acheiemvent {}, stat: {}", ach.ID(), ach.AssociatedStatID());
    }
}

}  // namespace hh
