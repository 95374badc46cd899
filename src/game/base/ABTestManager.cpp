/*
 * Looks up the name of the player's cohort in a fixed table and switches on the flag in the
 * matching row. Game code then reads that flag straight from the manager. The same table is handed
 * out through `Cohorts`, so a list of the known names cannot drift from the names that are
 * matched.
 */
#include "game/base/ABTestManager.h"

#include "publisher/Corvane.h"

namespace hh {
namespace {

// A new flag needs a row here as well as its field, or no cohort can switch it on. Names must
// differ, since the search sets the flag of each row that matches.
constexpr ABTestManager::Cohort kCohorts[] = {
    {"IncrementalOfflineEarnings", &ABTestManager::IncrementalOfflineEarnings},
    {"MultiplierWall", &ABTestManager::MultiplierWall},
    {"CounterVersion", &ABTestManager::CounterVersion},
    {"CounterVersion2", &ABTestManager::CounterVersion2},
    {"BossLevel", &ABTestManager::BossLevel},
    {"CityScapes", &ABTestManager::CityScapes},
    {"ComboScore", &ABTestManager::ComboScore},
    {"DynamicBridge", &ABTestManager::DynamicBridge},
    {"MultiColorChanger", &ABTestManager::MultiColorChanger},
    {"ColorPaletteV2", &ABTestManager::ColorPaletteV2},
    {"CoherentObstacles", &ABTestManager::CoherentObstacles},
    {"Shop", &ABTestManager::Shop},
    {"RowBehaviour", &ABTestManager::RowBehaviour},
    {"PowerUps", &ABTestManager::PowerUps},
    {"VerticalityV2", &ABTestManager::VerticalityV2},
    {"BreakLinearity", &ABTestManager::BreakLinearity},
    {"FixedLevels2", &ABTestManager::FixedLevels2},
    {"FigurativeEnvironment", &ABTestManager::FigurativeEnvironment},
    {"CurveMultiplier", &ABTestManager::CurveMultiplier},
    {"FakeCheckpoints", &ABTestManager::FakeCheckpoints},
    {"CounterVersion1_5", &ABTestManager::CounterVersion1_5},
    {"RVIncrementalV2", &ABTestManager::RVIncrementalV2},
    {"UnlockablePlatforms", &ABTestManager::UnlockablePlatforms},
    {"UpgradeFX", &ABTestManager::UpgradeFX},
    {"ShorterLevels", &ABTestManager::ShorterLevels},
    {"BonusLevelV2", &ABTestManager::BonusLevelV2},
    {"MagicMirl", &ABTestManager::MagicMirl},
    {"RiskReward", &ABTestManager::RiskReward},
    {"FixedLevels", &ABTestManager::FixedLevels},
    {"ProgressionalSkins", &ABTestManager::ProgressionalSkins},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const ABTestManager::Cohort> ABTestManager::Cohorts() { return kCohorts; }

void ABTestManager::CheckPlayerCohort() {
    const std::string name = Corvane::GetPlayerCohortName();
    for (const Cohort& cohort : kCohorts) {
        // Exact, case-sensitive match; an empty or unknown name changes nothing. Flags are set
        // here and not cleared.
        if (cohort.name == name) this->*cohort.flag = true;
    }
}

}  // namespace hh
