/*
 * Divides the platform object into a base, which holds the one-time start and the entrance for
 * events, and a final class, which turns each interface call into a call of a Java static method.
 * `Initialize` in the base calls the derived class's setters and `InitializeSdk`.
 */
#pragma once

#include <string_view>

#include "publisher/java/Java.h"
#include "publisher/qel/IQelSdk.h"

namespace hh {

class QelSdkBase : public IQelSdk {
public:
    /// For the Java thread. Nothing escapes it: an event that cannot be decoded is logged and dropped.
    static void HandleEventBackgroundCallback(std::string_view eventJson);

    /// A failed attempt is not repeated.
    void Initialize(QelSdkInitializationMode mode) override;

protected:
    // Called by `Initialize` at most once, and just in standalone mode. It may throw a standard
    // exception, which `Initialize` logs.
    virtual void InitializeSdk() = 0;

private:
    // Says that `Initialize` was entered, not that it succeeded. `IsInitialized()` does not read
    // it but asks the plug-in.
    bool isInitialized = false;
};

/// Calls the Java plug-in. Without one, every call is skipped and gives false or nothing.
class QelSdkAndroid final : public QelSdkBase {
public:
    QelSdkAndroid();

    bool IsInitialized() override { return Ask("isInitialized"); }
    void SetHasUserConsent(bool hasUserConsent) override { Call("setHasUserConsent", {hasUserConsent}); }
    void SetDoNotSell(bool doNotSell) override { Call("setDoNotSell", {doNotSell}); }
    void SetDebugModeEnabled(bool enabled) override;
    void SetSdkParameter(const std::string& key, const std::string& value) override {
        Call("setSdkParameter", {key, value});
    }
    void SetPublisherSignal(const std::string& key, const std::string& value) override {
        Call("setPublisherSignal", {key, value});
    }
    void SetPublisherSignals(const std::string& json) override { Call("setPublisherSignals", {json}); }
    void SetTestAdsEnabled(bool enabled) override { Call("setTestMode", {enabled}); }
    std::optional<std::string> LogSdkDebugInfo() override;
    void LoadInterstitial() override { Call("loadInterstitial"); }
    bool IsInterstitialReady() override { return Ask("isInterstitialReady"); }
    void ShowInterstitial() override { Call("showInterstitial"); }
    void LoadRewardedAd() override { Call("loadRewardedAd"); }
    bool IsRewardedAdReady() override { return Ask("isRewardedAdReady"); }
    void ShowRewardedAd() override { Call("showRewardedAd"); }

protected:
    void InitializeSdk() override;

private:
    class BackgroundEventCallbackProxy;

    Java::Value Call(std::string_view method, const Java::Arguments& arguments = {}) const;
    // Compares the whole value, so an empty answer or one of another type counts as false.
    bool Ask(std::string_view method) const { return Call(method) == Java::Value(true); }

    // Empty if the constructor could not load the class.
    std::optional<Java::Class> PluginClass;
    // Null if the proxy could not be made, and then the plug-in is not initialized.
    Java::ObjectPtr CallbackProxy;
};

}  // namespace hh
