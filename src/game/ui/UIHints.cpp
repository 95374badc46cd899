/*
 * Holds three independent attention cues: an icon that pops in and out for as long as its routine
 * runs, an indicator that blinks a fixed number of times, and a dial that fills and empties in
 * turn. The first two restart their routine whenever they are enabled; the dial advances every
 * update.
 */
#include "game/ui/UIHints.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace hh {
namespace {

constexpr float kPopScale = 1.5f;
constexpr float kPopSeconds = 0.25f;

constexpr float kBlinkDelay = 1.25f;
constexpr float kBlinkSeconds = 0.25f;
constexpr int kBlinks = 6;

constexpr float kFillPerSecond = 0.5f;

}  // namespace

void UITapHint::OnEnable() {
    // Ends any earlier loop, so that two never switch the same icon.
    m_Routine.Stop();
    targetIcon->SetEnabled(false);
    m_Routine = StartRoutine(RunHint());
}

Routine UITapHint::RunHint() {
    co_await Wait::RealSeconds(delay);
    while (true) {
        targetIcon->SetEnabled(true);
        targetIcon->Object().SetLocalScale(Vec3(kPopScale));
        Tween::Scale(targetIcon->Object(), Vec3(1), kPopSeconds).SetEase(Ease::OutBack);
        co_await Wait::RealSeconds(onTime);
        targetIcon->SetEnabled(false);
        co_await Wait::RealSeconds(cycleTime);
    }
}

void UIImageIndicator::OnEnable() {
    m_Routine.Stop();
    indicator->SetEnabled(false);
    m_Routine = StartRoutine(Blink());
}

Routine UIImageIndicator::Blink() {
    co_await Wait::Seconds(kBlinkDelay);
    // Even steps show and odd steps hide, so the 12 steps give 6 blinks in 3 seconds and end
    // hidden.
    for (int step = 0; step < 2 * kBlinks; ++step) {
        indicator->SetEnabled(step % 2 == 0);
        co_await Wait::Seconds(kBlinkSeconds);
    }
}

void UITimeIconAnim::Turn(bool filling) {
    m_IsFilling = filling;
    FillImage->fillAmount = filling ? 0 : 1;
    // Mirrored while filling, so the two halves of the cycle sweep from opposite sides.
    FillImage->Object().SetLocalScale({filling ? -1 : 1, 1, 1});
}

void UITimeIconAnim::OnUpdate() {
    float& fill = FillImage->fillAmount;
    fill += (m_IsFilling ? kFillPerSecond : -kFillPerSecond) * Time::Delta();
    // Turn snaps the fill to the exact end, so an overshoot such as 1.01 is not carried into the
    // next two-second half.
    if (m_IsFilling ? fill >= 1 : fill <= 0) Turn(!m_IsFilling);
}

}  // namespace hh
