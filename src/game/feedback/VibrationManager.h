#pragma once

#include <optional>
#include <string_view>

#include "engine/platform/Host.h"
#include "game/base/KOB_JY_Singleton.h"

namespace hh {

/// Turns the game's events into device feedback, unless the player has switched that off.
class VibrationManager : public KOB_JY_Singleton<VibrationManager>, public IInitCallBack {
public:
    /// The setting: anything but 0 is off.
    static constexpr std::string_view kNoVibrateKey = "NoVibrateToggle";

    void Init(Action callBack) override;

    /// Only forced haptics are played; the others are too frequent for a rumble motor.
    void HapticVibrate(HapticType type, bool forceAndroid = false);
    void Vibrate() const;

private:
    void SubscribeToGame();

    bool m_CanVibrate = false;
    std::optional<bool> m_HapticSupported;  // asked on first use
};

}  // namespace hh
