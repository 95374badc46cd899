/*
 * Opens a placeholder ad from one of two templates, runs the countdown of a video and reports the
 * click and the closing. Game time is frozen while the card is enabled, so the countdown uses
 * unscaled time. `Close` and the end of the countdown both lead to `Finish`.
 */
#include "publisher/standins/AdCard.h"

#include "engine/core/Time.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Graphic.h"

namespace hh {
namespace {

bool IsVideo(sdk::AdFormat format) { return format == sdk::AdFormat::RewardedVideo; }

}  // namespace

AdCard& AdCard::Open(sdk::AdFormat format) {
    SceneObject& root = Templates::Instantiate(IsVideo(format) ? kRewardedVideoPath : kInterstitialPath);
    root.KeepAcrossScenes();
    auto& card = root.Require<AdCard>();
    if (IsVideo(format)) card.StartRoutine(card.PlayVideo());
    return card;
}

double AdCard::NominalRevenue(sdk::AdFormat format) { return IsVideo(format) ? 0.02 : 0.01; }

std::string AdCard::CreativeId(sdk::AdFormat format) { return IsVideo(format) ? "placeholder-rv" : "placeholder-fs"; }

void AdCard::Click() {
    if (!std::exchange(m_WasClicked, true)) onClicked.Raise();
}

void AdCard::OnEnable() { Time::SetFrozen(true); }

void AdCard::OnDisable() { Time::SetFrozen(false); }

Routine AdCard::PlayVideo() {
    for (float left = kVideoSeconds; left > 0; left -= Time::UnscaledDelta()) {
        if (timerRing) timerRing->fillAmount = left / kVideoSeconds;
        // Rounded up, so that three seconds read 3, 2, 1 and never 0 while the video still runs.
        if (secondsLeft) secondsLeft->text = std::to_string(static_cast<int>(std::ceil(left)));
        co_await Wait::Frame();
    }
    Finish(true);
}

void AdCard::Finish(bool watched) {
    // A closed card is inactive already, so a second call, even from a handler of `onClosed`,
    // raises nothing.
    if (!IsActiveAndEnabled()) return;
    Object().SetActive(false);
    Object().Destroy();
    onClosed.Raise(watched);
}

}  // namespace hh
