/*
 * Swings a marker to and fro until the player stops it, then plays the result. Enabling starts the
 * swing and the hint timer; disabling cancels the swing and puts the marker back, so the next
 * swing starts from the same place. `canInput` lets one stop through for each time the meter is
 * enabled.
 */
#include "game/finish/UITimingMeter.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "game/base/ObjectPool.h"
#include "game/progress/GameStatistics.h"
#include "game/runner/PlayerController.h"

namespace hh {

namespace {

constexpr float kFarEnd = -145;
constexpr float kSwingSeconds = 1.05f;
constexpr float kHintDelay = 3;
constexpr float kFirstPlayReach = 40;
constexpr float kTextPopSeconds = 0.5f;

/// Nudges the stop of a new player, or of one who has long gone without a perfect, towards the middle.
float AssistedStop(float x) {
    const GameStatistics& stats = GameStatistics::Instance();
    const std::int64_t plays = stats.GetStatValue(GameStatistics::PLAY_COUNT);
    // The middle is x = 0. The second play stops there while there are at most two perfect stops
    // on record.
    if (plays == 2 && stats.GetStatValue(GameStatistics::PERFECT_SLIDER_STOPS) <= 2) return 0;
    // So does any play more than two after the last perfect: play 8 with the last at 5 is helped,
    // with the last at 6 it isn't.
    if (plays - stats.GetStatValue(GameStatistics::LAST_PERFECT) > 2) return 0;
    // A first play is only pulled within reach, so -90 becomes -40 and 25 stays.
    return plays <= 1 ? std::clamp(x, -kFirstPlayReach, kFirstPlayReach) : x;
}

}  // namespace

void UITimingMeter::OnCreate() { defSliderPos = slider->LocalPosition(); }

void UITimingMeter::OnEnable() {
    Listen(PlayerController::onStackKicked, [this](int) { ObjectPool::Instance().ReturnItemToPool(&Object()); });
    // At zero scale the text can't be seen until `ShowResult` pops it up.
    stopTypeText->Object().SetLocalScale({});
    onStopFXAnim->SetBool("Perfect", false);
    perfectPFX->Stop();
    perfectPFX->Clear();
    canInput = true;
    Tween::MoveLocalX(*slider, kFarEnd, kSwingSeconds).SetEase(Ease::InOutSine).PingPong();
    m_HintTimer = Tween::After(Object(), kHintDelay, [this] { TapHelper->SetActive(true); });
}

void UITimingMeter::OnDisable() {
    canInput = false;
    Tween::CancelAll(*slider);
    slider->SetLocalPosition(defSliderPos);
    HideHint();
}

void UITimingMeter::HideHint() {
    // The timer is cancelled too, or the hint could still appear after an early stop.
    m_HintTimer.Cancel();
    TapHelper->SetActive(false);
}

void UITimingMeter::OnSliderStop() {
    HideHint();
    if (!std::exchange(canInput, false)) return;
    // The swing has to end before the marker is placed, or it would carry the marker off again.
    Tween::CancelAll(*slider);
    slider->SetLocalPosition({AssistedStop(slider->LocalPosition().x), defSliderPos.y, 0});
    ShowResult(SliderStopType::Normal);
}

void UITimingMeter::ShowResult(SliderStopType result) {
    const bool isPerfect = result == SliderStopType::Perfect;
    if (isPerfect) {
        onStopFXAnim->SetBool("Perfect", true);
        perfectPFX->Play();
    } else {
        onStopFXAnim->SetTrigger("Normal");
    }
    // A normal stop plays its animation and shows no words.
    if (result == SliderStopType::Normal) return;
    stopTypeText->text = isPerfect ? "PERFECT!" : "Good!";
    stopTypeText->Object().SetLocalScale({});
    Tween::Scale(stopTypeText->Object(), Vec3(1), kTextPopSeconds).SetEase(Ease::OutBack);
}

}  // namespace hh
