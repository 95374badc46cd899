/*
 * Runs a timed offer that ends in the revive event or the decline callback. Init starts the
 * countdown and the timer that reveals the decline button; a click or the lapse of the countdown
 * must get past Answer before Close reports the outcome and returns the object to the pool.
 */
#include "game/ui/UIContinueGameMenu.h"

#include <utility>

#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "game/base/ObjectPool.h"
#include "publisher/Corvane.h"

namespace hh {

namespace {

constexpr float kOfferSeconds = 7;
constexpr float kDeclineDelay = 1.5f;

}  // namespace

// The timers run on the filler's object, so that stopping them leaves the screen's own animation alone.
void UIContinueGameMenu::Init(Action negCallback) {
    skipCallback = std::move(negCallback);
    m_IsAnswered = false;
    NoThanksBtnObj->SetActive(false);
    FillerImg->fillAmount = 1;
    Tween::Value(FillerImg->Object(), 1, 0, kOfferSeconds, [this](float left) { FillerImg->fillAmount = left; })
        .SetEase(Ease::OutSine)
        .Unscaled()
        .OnComplete([this] { OnSkip(); });
    Tween::After(FillerImg->Object(), kDeclineDelay, [this] { NoThanksBtnObj->SetActive(true); }).Unscaled();
}

void UIContinueGameMenu::OnContinue() {
    // Answered before the video starts, so the countdown cannot lapse while it plays.
    if (!Answer()) return;
    Corvane::ShowRewardedVideo(
        this, [this](bool watched) { Close(watched); }, "ContinueGame");
}

void UIContinueGameMenu::OnSkip() {
    if (Answer()) Close(false);
}

bool UIContinueGameMenu::Answer() {
    Tween::CancelAll(FillerImg->Object());
    // The exchange yields the old flag: the first call returns true and later ones false.
    return !std::exchange(m_IsAnswered, true);
}

void UIContinueGameMenu::Close(bool watched) {
    if (watched) {
        onContinueGame.Raise();
    } else if (skipCallback) {
        skipCallback();
    }
    ObjectPool::Instance().ReturnItemToPool(&Object());
}

}  // namespace hh
