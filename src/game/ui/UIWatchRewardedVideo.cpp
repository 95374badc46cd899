/*
 * Runs a timed reward offer that a video, a skip or the end of the countdown may close, with
 * `CloseOffer` letting through whichever comes first.
 */
#include "game/ui/UIWatchRewardedVideo.h"

#include <utility>

#include <fmt/core.h>

#include "engine/ui/Graphic.h"
#include "game/ads/KOB_AdManager.h"

namespace hh {

void UIWatchRewardedVideo::Initialize(int rewardAmt, std::function<void(bool)> onCallback) {
    // An offer still open is answered with false before its callback is replaced.
    Skip();
    isClosed = false;
    onCompleteCallback = std::move(onCallback);
    RewardText->text = fmt::format("+{}", rewardAmt);
    FillerImage->fillAmount = 1;
    m_Countdown = Tween::Value(Object(), 1, 0, timerTime, [this](float left) {
                      FillerImage->fillAmount = left;
                  }).OnComplete([this] { Skip(); });
}

void UIWatchRewardedVideo::WatchAd() {
    if (!CloseOffer()) return;
    KOB_AdManager& ads = KOB_AdManager::Instance();
    // Without a video the wrapper would never call back.
    if (!ads.IsRewardedVideoAvailable()) return Answer(false);
    // The component may be gone by the time the video ends, so the reference is checked first.
    ads.ShowRewardedVideo([self = Ref<UIWatchRewardedVideo>(this)](bool watched) {
        if (self) self->Answer(watched);
    });
}

void UIWatchRewardedVideo::Skip() {
    if (CloseOffer()) Answer(false);
}

bool UIWatchRewardedVideo::CloseOffer() {
    m_Countdown.Cancel();
    return !std::exchange(isClosed, true);
}

void UIWatchRewardedVideo::Answer(bool watched) {
    // The member is emptied before the call, so the callback may itself start a new offer.
    if (const auto callback = std::exchange(onCompleteCallback, nullptr)) callback(watched);
}

}  // namespace hh
