#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace hh {

class Image;
class Text;

/// Offers a reward for a video of the older ad wrapper, for a few seconds.
class UIWatchRewardedVideo : public Component {
public:
    Ref<Image> FillerImage;
    Ref<Text> RewardText;
    float timerTime = 6;

    /// Calls back exactly once, with whether the video was watched.
    void Initialize(int rewardAmt, std::function<void(bool)> onCallback);
    void WatchAd();
    void Skip();

private:
    /// Whether the offer was still open.
    bool CloseOffer();
    void Answer(bool watched);

    std::function<void(bool)> onCompleteCallback;
    bool isClosed = true;
    Tween m_Countdown;
};

}  // namespace hh
