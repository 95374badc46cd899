#pragma once

#include "game/base/KOB_JY_Singleton.h"

namespace hh {

/// The game's older ad wrapper. It has no network behind it any more, so it shows nothing: live ads go through
/// `Corvane`.
class KOB_AdManager : public KOB_JY_Singleton<KOB_AdManager>, public IInitCallBack {
public:
    void Init(Action callBack) override;
    void InitComplete();

    void CacheAds() {}
    void CacheInterstitial() {}
    void CacheRewardedVideo() {}

    void ShowBannerAd() {}
    void HideBannerAd() {}

    bool IsInterstitialAvailable() const { return false; }
    void ShowInterstitialAd() {}
    /// Asks for an interstitial after `delay` seconds, or with none in the next frame.
    void ShowAd(float delay) { StartRoutine(ShowAdAfter(delay)); }
    /// Whether the pacing would allow an interstitial.
    bool CanShowAd() const;

    bool IsRewardedVideoAvailable() const { return false; }
    /// Never calls back.
    void ShowRewardedVideo(const std::function<void(bool)>& /*onCompleteCallback*/) {}

private:
    Routine ShowAdAfter(float delay);

    int lastAdShownGameCount = 0;
    bool isFirstTime = true;
};

// The places of two networks that the game no longer uses.

class AdColonyManager : public KOB_JY_Singleton<AdColonyManager> {};

class AdmobManager : public KOB_JY_Singleton<AdmobManager> {};

}  // namespace hh
