/*
 * Turns the saved upgrade levels into kick force, multiplier tiles, offline coins, speed and
 * prices. Each upgrade reads its own level from the shared save record, while the calculations
 * that take a level as an argument work for any other level too. Loops over levels stop at
 * `kMaxLevel` and whole-number sums saturate, so a huge saved level neither runs for long nor
 * overflows.
 */
#include "game/progress/UpgradeData.h"

#include "engine/core/Log.h"
#include "game/base/KOB_Utilities.h"
#include "game/progress/GameDataManager.h"

namespace hh {
namespace {

constexpr float kTopSpeedLevel = 50;
constexpr float kDoubleOfflineRateLevel = 5;
constexpr float kSecondsPerHour = 3600;

const GameUpgradesData& Levels() { return GameDataManager::Instance().GetGameUpgradesData(); }

// Bounds the top only; for a level of 0 or less the loops that use it do not run.
int Bounded(int level) { return std::min(level, GameUpgradesData::kMaxLevel); }

}  // namespace

std::string_view UpgradeName(UpgradeType type) {
    // The names have to stay in the order of the enum, whose value is the index.
    constexpr std::array<std::string_view, 4> kNames{"KickForce", "MaxScore", "Offline", "Speed"};
    return kNames.at(static_cast<std::size_t>(type));
}

int UpgradeCostData::GetNextLevelUpgradeCost(int level) const {
    int cost = m_BaseCost;
    // Level 1 costs the base price, and each further level adds a share of the price so far. From
    // a base of 100 with a multiplier of 0.5 throughout, level 2 costs 150 and level 3 costs 225.
    for (int i = 1; i < Bounded(level); ++i) {
        const auto current = static_cast<float>(cost);
        cost = SaturatingAdd(cost, SaturatingCast<int>(GetUpgradeCostMultiplier(current) * current));
    }
    return cost;
}

float UpgradeCostData::GetUpgradeCostMultiplier(float cost) const {
    // Sorts a copy, since the bands may be stored in any order and the method is const.
    std::vector<UpgradeCostMultiplier> bands = m_UpgradeCostMultipliers;
    std::sort(bands.begin(), bands.end());
    std::size_t band = bands.size() - 1;
    // The top band includes its own boundary, unlike the inner ones. With bands from 0, 100 and
    // 500, a cost of 100 is in the first, 101 in the second and 500 in the third. A cost below
    // every band takes the lowest.
    if (cost < bands.at(band).minCost) {
        // A cost on an inner boundary belongs to the band below it.
        band = 0;
        while (band + 1 < bands.size() && cost > bands[band + 1].minCost) ++band;
    }
    return bands[band].upgradeCostMultiplier;
}

std::string UpgradeData::GetUpgradeTextFor() const { return fmt::format("Lv. {}", Level()); }

Color UpgradeData::HexToColor() const { return KOB_Utilities::hexToColor(m_ColorHex); }

std::vector<int> UpgradeStepData::FactorsUpTo(int level) const {
    std::vector<int> factors;
    for (int i = 1, factor = 1; i <= Bounded(level); ++i) {
        factors.push_back(factor);
        // Raised after the level's own factor is stored, so the step level still gets the old one.
        // With a step of 3 and an increment of 1, levels 1 to 7 get 1, 1, 1, 2, 2, 2, 3.
        if (IsOnStep(i)) factor = SaturatingAdd(factor, levelFactorIncrement);
    }
    return factors;
}

int KickForceData::Level() const { return Levels().KickForceLevel; }

float KickForceData::GetCurrentKickForce(int level) const {
    float force = baseValue;
    // Level 1 already adds one increment. With a base of 10, an increment of 2 and factors 1, 1,
    // 1, 2, the force is 20.
    for (const int factor : FactorsUpTo(level)) force += incrementValue * static_cast<float>(factor);
    return force;
}

int MultiplierDetailsData::Level() const { return Levels().MaxScoreLevel; }

std::string MultiplierDetailsData::GetUpgradeTextFor() const { return fmt::format("x{:.1f}", GetMaxScoreMultiplier()); }

ScoreMultDetails MultiplierDetailsData::GetScoreMultDetails(int level) const {
    ScoreMultDetails details{.baseMult = baseValue,
                             .curveValue = m_CurveValue,
                             .totalMults = scoreMultiplierBaseCount,
                             .platformLength = platformLength};
    // Here the factors are whole tiles: a base count of 20 with factors 1, 1, 1, 2 makes 25.
    for (const int factor : FactorsUpTo(level)) details.totalMults = SaturatingAdd(details.totalMults, factor);
    // Needs the final count and the curve in place. Tiles count from 0, so the last of 25 is tile
    // 24, which reads the curve at 0.24.
    details.maxMult = details.MultiplierAt(details.totalMults - 1);
    return details;
}

int OfflineEarningsData::Level() const { return Levels().OfflineEarningsLevel; }

// `GetCurrentOfflineRewardsPerHour` does not apply this cap itself, so the seconds passed to it
// have to be clamped beforehand.
float OfflineEarningsData::ClampOfflineRewards(float seconds) const {
    return std::min(seconds, static_cast<float>(m_MaxOfflineRewardsTime));
}

int OfflineEarningsData::GetCurrentOfflineRewardsPerHour(int level, float seconds) const {
    const auto x = static_cast<float>(level);
    // The factor is 1 at level 0 and 2 at level 5. With a base of 100 and an increment of 10,
    // level 5 earns 2 times 150, or 300 an hour, and half an hour pays 150.
    const float factor = KOB_Utilities::GetLinearlyInterpolatedYForX(x, 0, 1, kDoubleOfflineRateLevel, 2, false);
    const int perHour = SaturatingCast<int>(factor * std::trunc(baseValue + incrementValue * x));
    Log::Info("Total rewards per hour{} offline level: {}", perHour, level);
    return SaturatingCast<int>(std::floor(seconds / kSecondsPerHour * static_cast<float>(perHour)));
}

int SpeedData::Level() const { return Levels().SpeedLevel(); }

float SpeedData::GetCurrentSpeed() const {
    const auto level = static_cast<float>(Level());
    // Level 1 runs at the base speed and level 50 at `maxSpeed`.
    return KOB_Utilities::GetLinearlyInterpolatedYForX(level, 1, baseValue, kTopSpeedLevel, maxSpeed, true);
}

}  // namespace hh
