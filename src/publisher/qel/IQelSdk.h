/*
 * Sets the interface that an ad network implementation has to fill, from startup and consent to
 * ads. No call takes a callback, so callers learn the state by asking, as with the two readiness
 * checks.
 */
#pragma once

#include <optional>
#include <string>

namespace hh {

enum class QelSdkInitializationMode {
    /// A mediation layer drives the Java SDK; only the stored preferences are applied.
    WithMediation,
    Standalone
};

/// The ad network on one platform.
class IQelSdk {
public:
    // Virtual, so that an implementation can be deleted through a pointer to this interface.
    virtual ~IQelSdk() = default;

    virtual void Initialize(QelSdkInitializationMode mode) = 0;
    virtual bool IsInitialized() = 0;
    virtual void SetHasUserConsent(bool hasUserConsent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetDebugModeEnabled(bool enabled) = 0;
    virtual void SetSdkParameter(const std::string& key, const std::string& value) = 0;
    virtual void SetPublisherSignal(const std::string& key, const std::string& value) = 0;
    // Takes several signals as one JSON text, where the call above takes a single pair.
    virtual void SetPublisherSignals(const std::string& json) = 0;
    virtual void SetTestAdsEnabled(bool enabled) = 0;
    // The result may be empty, so callers have to check it before using the text.
    virtual std::optional<std::string> LogSdkDebugInfo() = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void LoadRewardedAd() = 0;
    virtual bool IsRewardedAdReady() = 0;
    virtual void ShowRewardedAd() = 0;
};

}  // namespace hh
