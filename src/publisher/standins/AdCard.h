#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "publisher/sdk/AnalyticsEvents.h"

namespace hh {

class Image;
class Text;

/// The placeholder for a full-screen ad. It freezes the game while it is up, and destroys itself as it closes.
class AdCard : public Component {
public:
    static constexpr std::string_view kInterstitialPath = "Prefabs/Publisher/InterstitialCard";
    static constexpr std::string_view kRewardedVideoPath = "Prefabs/Publisher/RewardedVideoCard";
    static constexpr float kVideoSeconds = 3;

    /// The card outlives scene loads.
    static AdCard& Open(sdk::AdFormat format);
    /// What a placeholder is said to earn, so that the ad history has something to add up.
    static double NominalRevenue(sdk::AdFormat format);
    static std::string CreativeId(sdk::AdFormat format);

    /// At most once.
    Event<> onClicked;
    /// Once, with whether a video was watched to its end.
    Event<bool> onClosed;

    // Of a video. Either may be missing.
    Ref<Image> timerRing;
    Ref<Text> secondsLeft;

    void Click();
    void Close() { Finish(false); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine PlayVideo();
    void Finish(bool watched);

    bool m_WasClicked = false;
};

}  // namespace hh
