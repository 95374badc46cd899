#pragma once

#include <map>
#include <vector>

#include "engine/tween/Tween.h"
#include "game/base/KOB_JY_Singleton.h"
#include "game/runner/PowerUpData.h"

namespace hh {

/// Decides where power-ups lie, and times those that the character has taken. Loading a level ends them all.
class PowerUpsManager : public KOB_JY_Singleton<PowerUpsManager>, public IInitCallBack {
public:
    /// True as a power-up starts and false as it ends. Taking one that is running only prolongs it.
    static inline Event<const PowerUpData&, bool> onPowerUpStatus;

    void Init(Action callBack) override;
    void LoadDatas() { LoadData(m_defaultCollection); }
    void LoadData(const PowerUpCollectionData& collection);
    void ResetParams();

    /// Rolls for that platform, and remembers a success.
    bool CanShowPowerUp(int platformNumber, PlatformType ptype);
    /// Null if the roll reaches no entry: nothing is placed then.
    const PowerUpData* GetPowerUpData(PlatformType ptype) const;

    /// Shorter for a faster character, so that it covers about the same distance.
    float GetDurationBasedOnPlayerSpeed(float baseDuration) const;
    bool IsRunning(PowerUpType type) const;
    void DisableAllActivePowerUps();

private:
    void PowerUp_onPowerUpTaken(const PowerUpData& data);

    PowerUpCollectionData m_defaultCollection;
    PowerUpGroupData m_fallbackPowerUps;
    std::map<PlatformType, PowerUpGroupData> platformTypePowerUpDict;
    std::vector<PowerUpType> activePowerUps;  // in the order of starting
    std::map<PowerUpType, Tween> powerUpTweenDict;
    int lastShownPlatformNumber = 0;
};

}  // namespace hh
