#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "game/progress/ScoreMultDetails.h"

namespace hh {

enum class UpgradeType { KickForce, MaxScore, Offline, Speed };

/// The value's own name.
std::string_view UpgradeName(UpgradeType type);

/// From `minCost` up, each price is this fraction dearer than the last.
struct UpgradeCostMultiplier {
    float minCost = 0;
    float upgradeCostMultiplier = 0;

    auto operator<=>(const UpgradeCostMultiplier&) const = default;
};

struct UpgradeCostData {
    int m_BaseCost = 0;
    /// At least one, in any order.
    std::vector<UpgradeCostMultiplier> m_UpgradeCostMultipliers;

    /// The price of going on from `level`. It saturates.
    int GetNextLevelUpgradeCost(int level) const;
    float GetUpgradeCostMultiplier(float cost) const;
};

/// The tuning of one upgrade: turns its saved level into a value, a text and a price.
class UpgradeData {
public:
    virtual ~UpgradeData() = default;

    float baseValue = 0;
    float incrementValue = 0;
    UpgradeCostData upgradeCostData;

    virtual int Level() const = 0;
    /// Sets the colour.
    virtual void Init() = 0;
    virtual std::string GetUpgradeTextFor() const;

    int GetNextUpgradeCost() const { return upgradeCostData.GetNextLevelUpgradeCost(Level()); }
    Color HexToColor() const;

protected:
    std::string m_ColorHex;
};

/// An upgrade whose levels are worth more as they go: the factor starts at 1 and grows after every `step`th level.
class UpgradeStepData : public UpgradeData {
public:
    int step = 0;  // 0: never
    int levelFactorIncrement = 0;

    bool IsOnStep(int level) const { return step == -1 || (step != 0 && level % step == 0); }

protected:
    /// Of the levels from 1 to `level`.
    std::vector<int> FactorsUpTo(int level) const;
};

class KickForceData : public UpgradeStepData {
public:
    int Level() const override;
    void Init() override { m_ColorHex = "1567E9"; }

    float GetCurrentKickForce(int level) const;
};

class MultiplierDetailsData : public UpgradeStepData {
public:
    Curve m_CurveValue;
    float platformLength = 0;
    int scoreMultiplierBaseCount = 0;

    int Level() const override;
    void Init() override { m_ColorHex = "D10089"; }
    std::string GetUpgradeTextFor() const override;

    ScoreMultDetails GetScoreMultDetails(int level) const;
    float GetMaxScoreMultiplier() const { return GetScoreMultDetails(Level()).maxMult; }
};

class OfflineEarningsData : public UpgradeData {
public:
    int rvTimer = 0;  // seconds
    int rvMultiplier = 1;
    int m_MaxOfflineRewardsTime = 0;  // seconds

    int Level() const override;
    void Init() override { m_ColorHex = "E0691A"; }

    float ClampOfflineRewards(float seconds) const;
    /// The coins for an absence of `seconds`, at that level's hourly rate.
    int GetCurrentOfflineRewardsPerHour(int level, float seconds) const;
};

/// Speeds are factors of the character's own.
class SpeedData : public UpgradeData {
public:
    float maxSpeed = 0;

    int Level() const override;
    void Init() override { m_ColorHex = "18AB00"; }

    float BaseSpeed() const { return baseValue; }
    float GetCurrentSpeed() const;
};

}  // namespace hh
