#pragma once

#include <string>
#include <vector>

#include "game/base/KOB_JY_Singleton.h"
#include "game/progress/GameStat.h"

namespace hh {

/// A threshold on one statistic.
struct KOB_Achievement {
    enum class UnlockCriteria { GT, LT, EQ };
    enum class AchievementType { Normal, Incremental };

    /// Also the key of the setting that reads 1 once it is reached.
    std::string id;
    bool isAchieved = false;
    std::string associatedStatID;
    int unlockCount = 0;
    UnlockCriteria unlockCriteria = UnlockCriteria::GT;
    AchievementType achievementType = AchievementType::Normal;

    const std::string& ID() const { return id; }
    bool IsAchieved() const { return isAchieved; }
    const std::string& AssociatedStatID() const { return associatedStatID; }
    int UnlockCount() const { return unlockCount; }
    UnlockCriteria Criteria() const { return unlockCriteria; }
    AchievementType AchieveType() const { return achievementType; }

    void UpdateDetails(const KOB_Achievement& other) { isAchieved = other.isAchieved; }
    void SetAchievementStatus(bool achieved) { isAchieved = achieved; }
};

/// Watches the statistics and records reached achievements in the settings, for good. Starts after the statistics.
class KOB_AchievementsManager : public KOB_JY_Singleton<KOB_AchievementsManager>, public IInitCallBack {
public:
    void Init(Action callBack) override;

    void CheckAchievements(const std::string& statID, const GameStat& stat, int amount);
    /// Skips one that is incremental or already reached.
    static void ProcessAchievement(const KOB_Achievement& ach, const GameStat& stat, int amountAdded);
    static void ProcessAchievementRaw(const KOB_Achievement& ach, const GameStat& stat);
    /// Tests them all against the current counts.
    void RefreshAchievements();
    /// Leaves the settings alone.
    void ResetAllAchievementsLocal();
    void DebugAch() const;

private:
    std::vector<KOB_Achievement> m_Achievements;
};

}  // namespace hh
