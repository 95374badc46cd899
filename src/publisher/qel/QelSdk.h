/*
 * Gives callers static functions for the ad network, each of which forwards to the one `IQelSdk`
 * object that `Platform()` returns. That function is defined in the source file, which keeps the
 * Android class out of this header.
 */
#pragma once

#include <string_view>

#include "publisher/qel/IQelSdk.h"

namespace hh {

/// The ad network's facade. Its platform object is made on first use.
class QelSdk {
public:
    static constexpr std::string_view PluginVersion = "1.0.1";

    /// Acts once. Main thread only.
    static void Initialize(QelSdkInitializationMode mode) { Platform().Initialize(mode); }
    static bool IsInitialized() { return Platform().IsInitialized(); }

    static void SetHasUserConsent(bool hasUserConsent) { Platform().SetHasUserConsent(hasUserConsent); }
    static void SetDoNotSell(bool doNotSell) { Platform().SetDoNotSell(doNotSell); }
    static void SetDebugModeEnabled(bool enabled) { Platform().SetDebugModeEnabled(enabled); }
    static void SetTestAdsEnabled(bool enabled) { Platform().SetTestAdsEnabled(enabled); }
    static void SetSdkParameter(const std::string& key, const std::string& value) {
        Platform().SetSdkParameter(key, value);
    }
    static void SetPublisherSignal(const std::string& key, const std::string& value) {
        Platform().SetPublisherSignal(key, value);
    }
    // Takes the text of a whole JSON object, where `SetPublisherSignal` takes a single pair.
    static void SetPublisherSignals(const std::string& json) { Platform().SetPublisherSignals(json); }
    // Empty if the plug-in's answer is not text.
    static std::optional<std::string> LogSdkDebugInfo() { return Platform().LogSdkDebugInfo(); }

    // Returns no result: success or failure arrives later as an event in `QelSdkCallbacks`.
    static void LoadInterstitial() { Platform().LoadInterstitial(); }
    static bool IsInterstitialReady() { return Platform().IsInterstitialReady(); }
    static void ShowInterstitial() { Platform().ShowInterstitial(); }

    static void LoadRewardedAd() { Platform().LoadRewardedAd(); }
    static bool IsRewardedAdReady() { return Platform().IsRewardedAdReady(); }
    static void ShowRewardedAd() { Platform().ShowRewardedAd(); }

private:
    // Returns a reference to the interface, and the object stays owned by the source file.
    static IQelSdk& Platform();
};

}  // namespace hh
