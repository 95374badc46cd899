/*
 * Subscribes to events from across the game and answers each with a plain vibration or a typed
 * haptic. Both paths are gated by one flag, loaded from the settings at start-up and then kept
 * current by the settings menu's event.
 */
#include "game/feedback/VibrationManager.h"

#include "engine/Application.h"
#include "engine/storage/Settings.h"
#include "game/finish/MultiplierWall.h"
#include "game/finish/UITapTapSlider.h"
#include "game/flow/GameManager.h"
#include "game/progress/IncrementalManager.h"
#include "game/runner/ColorBlock.h"
#include "game/runner/PlayerController.h"
#include "game/runner/PowerUp.h"
#include "game/track/ColorChanger.h"
#include "game/track/Pickup.h"
#include "game/track/PlatformV2.h"
#include "game/ui/UICoinDynamic.h"
#include "game/ui/UISettingsMenu.h"

namespace hh {

void VibrationManager::Init(Action callBack) {
    // The setting stores "off" and the flag means "on", so 0 gives true. Until this runs the flag
    // is false and nothing vibrates.
    m_CanVibrate = Settings::GetInt(kNoVibrateKey) == 0;
    SubscribeToGame();
    FinishInit(callBack);
}

void VibrationManager::SubscribeToGame() {
    const auto vibrate = [this](const auto&...) { Vibrate(); };
    // The inner lambda holds its own copy of `type`, because it is called long after this helper
    // has returned. `const auto&...` lets one handler fit events with any arguments.
    const auto forced = [this](HapticType type) { return [this, type](const auto&...) { HapticVibrate(type, true); }; };
    const auto unforced = [this](HapticType type) { return [this, type](const auto&...) { HapticVibrate(type); }; };

    UISettingsMenu::EventOnVibrationChange.Subscribe(this, [this](bool isOn) { m_CanVibrate = isOn; });
    // Smaller pieces give no feedback.
    PlayerController::onStackPieceAdded.Subscribe(this, [this](const StackPieceInfo& piece) {
        if (piece.height == ColorBlockHeight::Large) HapticVibrate(HapticType::HeavyImpact, true);
    });
    PlayerController::onWrongStackPieceHit.Subscribe(this, vibrate);
    ColorChanger::onChangeColor.Subscribe(this, forced(HapticType::Success));
    IncrementalManager::onUpgradeType.Subscribe(this, forced(HapticType::MediumImpact));
    PowerUp::onPowerUpTaken.Subscribe(this, vibrate);
    MultiplierWall::EventOnBreak.Subscribe(this, vibrate);

    Pickup::onPickup.Subscribe(this, unforced(HapticType::Selection));
    GameManager::onGameStart.Subscribe(this, unforced(HapticType::MediumImpact));
    UITapTapSlider::onTapTap.Subscribe(this, unforced(HapticType::HeavyImpact));
    ColorBlock::EventOnTileCollided.Subscribe(this, unforced(HapticType::MediumImpact));
    UICoinDynamic::EventOnUICoinAnim.Subscribe(this, unforced(HapticType::LightImpact));
    PlatformV2::EventOnCheckpointReached.Subscribe(this, unforced(HapticType::MediumImpact));
}

void VibrationManager::HapticVibrate(HapticType type, bool forceAndroid) {
    Host& host = Application::GetHost();
    // Either answer is kept, so the host is asked once. An unforced call may be the one that asks,
    // though it plays nothing.
    if (!m_HapticSupported) m_HapticSupported = host.SupportsHaptics();
    if (m_CanVibrate && *m_HapticSupported && forceAndroid) host.PlayHaptic(type);
}

void VibrationManager::Vibrate() const {
    if (m_CanVibrate) Application::GetHost().Vibrate();
}

}  // namespace hh
