#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace hh {

/// Operations for the buttons of screens and pop-ups.
class GenericHelperMethods : public Component {
public:
    /// The settings that hold the links. An empty one opens nothing.
    static constexpr std::string_view kStoreLinkKey = "StoreLink";
    static constexpr std::string_view kFBLinkKey = "FBLink";
    static constexpr std::string_view kTwitterLinkKey = "TwitterLink";
    static constexpr std::string_view kGooglePlusLinkKey = "GooglePlusLink";

    void ReturnObjectToPool();
    void ShowInterstitialAd();
    /// For that many gems.
    void RewardedVideoWithReward(int rewardAmt);
    void OpenObjectives();
    void CloseObjectives();
    /// Tests every achievement again.
    void RefreshEverything();

    void PlayAudioClip(std::string_view clip);
    void PlayUIClick() { PlayAudioClip("UIClick"); }

    /// 10000 gems. Only development builds may bind it.
    void GiveVirtualCurrency();

    /// There is no social platform to show these.
    void ShowLeaderboards() {}
    void ShowAchievements() {}

    void OpenGameLinkToRate() { OpenLink(kStoreLinkKey); }
    void OpenFBPage() { OpenLink(kFBLinkKey); }
    void OpenTwitterPage() { OpenLink(kTwitterLinkKey); }
    void OpenGooglePlusPage() { OpenLink(kGooglePlusLinkKey); }

private:
    static void OpenLink(std::string_view settingKey);
};

}  // namespace hh
