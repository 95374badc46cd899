#pragma once

#include <functional>
#include <string>

#include "game/base/KOB_JY_Singleton.h"
#include "game/progress/UpgradeData.h"

namespace hh {

/// Sells the four upgrades, says what they are worth in play, and pays for time spent away.
class IncrementalManager : public KOB_JY_Singleton<IncrementalManager>, public IInitCallBack {
public:
    /// The offline reward's panel is about to open.
    static inline Event<> EventOnOfflineEarnings;
    /// After every attempt to buy, paid for or not.
    static inline Event<UpgradeType> onUpgradeType;

    void Init(Action callBack) override;

    /// With `ignoreAvailability` the level is free. The callback hears whether the level rose.
    void UpgradeFor(UpgradeType upgType, bool ignoreAvailability = false,
                    const std::function<void(bool)>& callback = {});

    /// Throws `std::out_of_range` for a value outside the enumeration.
    const UpgradeData& GetUpgradeDataByType(UpgradeType type) const;
    int GetCurrUpgradeLevelFor(UpgradeType type) const { return GetUpgradeDataByType(type).Level(); }
    int GetNextUpgradeCostFor(UpgradeType type) const { return GetUpgradeDataByType(type).GetNextUpgradeCost(); }
    bool IsNextUpgradeAvailableFor(UpgradeType type) const;
    std::string GetUpgradeTextFor(UpgradeType type) const { return GetUpgradeDataByType(type).GetUpgradeTextFor(); }
    Color GetColorForUpgrade(UpgradeType type) const { return GetUpgradeDataByType(type).HexToColor(); }

    // For the level in play.
    float GetKickForceData() const;
    ScoreMultDetails GetScoreMultDetails() const;
    float GetIncrementalSpeed() const;
    float GetBaseSpeed() const { return GetSpeedDataAsset().BaseSpeed(); }

    // The tuning of the player's cohort.
    const KickForceData& GetKickForceDataAsset() const;
    const MultiplierDetailsData& GetMultiplierDataAsset() const { return m_MultiplierDetailsData; }
    const OfflineEarningsData& GetOfflineEarningsDataAsset() const { return m_OfflineEarningsData; }
    const SpeedData& GetSpeedDataAsset() const;

protected:
    void OnDestroy() override { EventOnOfflineEarnings.Clear(); }

private:
    void LoadTuning();
    void OnSceneLoaded(const std::string& scene);
    void OnApplicationQuit();
    void ProcessOfflineReward();
    /// The stamp stays until the reward is collected, so that leaving with the panel open does not forfeit it.
    void OfferOfflineReward(int reward) const;

    KickForceData m_KickForceData;
    KickForceData m_KickForceDataMaigcMirl;
    MultiplierDetailsData m_MultiplierDetailsData;
    OfflineEarningsData m_OfflineEarningsData;
    SpeedData m_SpeedData;
    SpeedData m_SpeedDataShorterLevels;
};

}  // namespace hh
