/*
 * Raises the gameplay events of a run and checks what the headless host recorded as haptics and
 * vibrations. The tests start the vibration manager themselves, after the setting or the host
 * option it depends on is in place. Each played run takes the host's record away with it, so a
 * second run is counted from nothing.
 */
#include "engine/storage/Settings.h"
#include "game/feedback/VibrationManager.h"
#include "game/flow/GameManager.h"
#include "game/runner/PlayerController.h"
#include "game/track/ColorChanger.h"
#include "game/ui/UISettingsMenu.h"
#include "support/EngineTest.h"

namespace hh {
namespace {

class VibrationManagerTest : public EngineTest {
protected:
    static void Init() {
        VibrationManager::Instance().Init([] {});
    }

    HeadlessHost::Record PlayRun() {
        GameManager::onGameStart.Raise();
        PlayerController::onStackPieceAdded.Raise({});
        PlayerController::onStackPieceAdded.Raise({.height = ColorBlockHeight::Large});
        ColorChanger::onChangeColor.Raise(BlockColor::Color2, 0);
        PlayerController::onWrongStackPieceHit.Raise();
        return std::exchange(host->Recorded(), {});
    }
};

TEST_F(VibrationManagerTest, GivesForcedFeedbackOnlyWhileSwitchedOn) {
    // The setting is stored as a negative, so 1 means off. It is written before Init so that the
    // manager starts out silent.
    Settings::SetInt(VibrationManager::kNoVibrateKey, 1);
    Init();
    const auto off = PlayRun();
    EXPECT_TRUE(off.haptics.empty());
    EXPECT_EQ(off.vibrations, 0);

    UISettingsMenu::EventOnVibrationChange.Raise(true);
    const auto on = PlayRun();
    EXPECT_THAT(on.haptics, testing::ElementsAre(HapticType::HeavyImpact, HapticType::Success));
    EXPECT_EQ(on.vibrations, 1);
}

TEST_F(VibrationManagerTest, ADeviceWithoutHapticsStillVibrates) {
    hostOptions.supportsHaptics = false;
    StartApplication();
    Init();
    const auto record = PlayRun();
    EXPECT_TRUE(record.haptics.empty());
    EXPECT_EQ(record.vibrations, 1);
}

}  // namespace
}  // namespace hh
