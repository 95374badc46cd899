/*
 * Holds the experiment flags as plain public fields, all false by default, for the rest of the
 * game to read. Creating the manager picks the flag, so the fields are settled before `Init` is
 * called.
 */
#pragma once

#include <span>
#include <string_view>

#include "game/base/KOB_JY_Singleton.h"

namespace hh {

/// Feature flags. The one named like the player's cohort is set when the manager is created; at most one is ever true.
class ABTestManager : public KOB_JY_Singleton<ABTestManager>, public IInitCallBack {
public:
    bool IncrementalOfflineEarnings = false;
    bool MultiplierWall = false;
    bool CounterVersion = false;
    bool CounterVersion2 = false;
    bool BossLevel = false;
    bool CityScapes = false;
    bool ComboScore = false;
    bool DynamicBridge = false;
    bool MultiColorChanger = false;
    bool ColorPaletteV2 = false;
    bool CoherentObstacles = false;
    bool Shop = false;
    bool RowBehaviour = false;
    bool PowerUps = false;
    bool VerticalityV2 = false;
    bool BreakLinearity = false;
    bool FixedLevels2 = false;
    bool FigurativeEnvironment = false;
    bool CurveMultiplier = false;
    bool FakeCheckpoints = false;
    bool CounterVersion1_5 = false;
    bool RVIncrementalV2 = false;
    bool UnlockablePlatforms = false;
    bool UpgradeFX = false;
    bool ShorterLevels = false;
    bool BonusLevelV2 = false;
    bool MagicMirl = false;
    bool RiskReward = false;
    bool EndGameVerticality = false;  // no cohort sets it
    bool FixedLevels = false;
    bool ProgressionalSkins = false;

    // Ties a cohort's name to its field by a member pointer, so that one loop can serve all the
    // flags.
    struct Cohort {
        std::string_view name;
        bool ABTestManager::*flag;
    };
    static std::span<const Cohort> Cohorts();

    void CheckPlayerCohort();
    void Init(Action callBack) override { FinishInit(callBack); }

protected:
    // Leaves out the base's `OnCreate`, so this manager does not join the splash screen's registry
    // and start-up does not wait for it.
    void OnCreate() override { CheckPlayerCohort(); }
};

}  // namespace hh
