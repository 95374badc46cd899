/*
 * Talks to the Java ad plug-in through static method calls and receives its events through a proxy
 * object that Java calls. The constructor prepares both, and `Initialize` applies the developer's
 * switches and may then hand over the proxy. Event text goes from the proxy to
 * `QelSdkCallbacks::ForwardEvent`.
 */
#include "publisher/qel/QelSdkAndroid.h"

#include <utility>

#include <fmt/core.h>

#include "publisher/java/ClassNames.h"
#include "publisher/qel/QelEventExecutor.h"
#include "publisher/qel/QelLogger.h"
#include "publisher/qel/QelPreferences.h"
#include "publisher/qel/QelSdkCallbacks.h"

namespace hh {

void QelSdkBase::HandleEventBackgroundCallback(std::string_view eventJson) {
    try {
        QelSdkCallbacks::ForwardEvent(eventJson);
    } catch (const std::exception& error) {
        QelLogger::LogError(fmt::format("Publisher callback execution failed: {}", error.what()));
    }
}

void QelSdkBase::Initialize(QelSdkInitializationMode mode) {
    if (std::exchange(isInitialized, true)) return;
    try {
        SetTestAdsEnabled(QelPreferences::IsTestAdsEnabled());
        SetDebugModeEnabled(QelPreferences::IsDebugModeEnabled());
        // The switches above apply in every mode. The flag is already set here, so a later call
        // with `Standalone` does nothing either.
        if (mode != QelSdkInitializationMode::Standalone) return;
        // Comes before the plug-in starts, because events queued for the main thread need the
        // executor.
        QelEventExecutor::InitializeIfNeeded();
        InitializeSdk();
    } catch (const std::exception& error) {
        QelLogger::LogError(fmt::format("QelSdkInitializer initialization failed: {}", error.what()));
    }
}

class QelSdkAndroid::BackgroundEventCallbackProxy final : public Java::Proxy {
public:
    BackgroundEventCallbackProxy() : Proxy(Java::kAdPluginCallbackInterface) {}

    void Invoke(std::string_view method, const Java::Arguments& arguments) override {
        if (method != "onEvent" || arguments.size() != 1) throw Java::Exception("No such proxy method");
        // An argument that is not a string becomes empty text, which ends in a logged error rather
        // than an event.
        const std::string* text = std::get_if<std::string>(&arguments.front());
        HandleEventBackgroundCallback(text ? *text : std::string_view());
    }
};

QelSdkAndroid::QelSdkAndroid() {
    // Two separate attempts, so that failing to find the class does not prevent making the proxy.
    // Whatever fails stays empty, and `Call` and `InitializeSdk` check for that.
    try {
        PluginClass.emplace(Java::kAdPluginClass);
    } catch (const Java::Exception& error) {
        QelLogger::LogError(error);
    }
    try {
        CallbackProxy = std::make_shared<BackgroundEventCallbackProxy>();
    } catch (const Java::Exception& error) {
        QelLogger::LogError(error);
    }
}

void QelSdkAndroid::SetDebugModeEnabled(bool enabled) {
    Call("setVerboseLogging", {enabled});
    if (enabled) SetSdkParameter("diagnostic_sampling_percentage", "100");
}

std::optional<std::string> QelSdkAndroid::LogSdkDebugInfo() {
    const Java::Value result = Call("logSdkDebugInfo");
    const std::string* text = std::get_if<std::string>(&result);
    return text ? std::optional(*text) : std::nullopt;
}

void QelSdkAndroid::InitializeSdk() {
    if (CallbackProxy) Call("initialize", {CallbackProxy});
}

Java::Value QelSdkAndroid::Call(std::string_view method, const Java::Arguments& arguments) const {
    // The empty value makes `Ask` return false and `LogSdkDebugInfo` return nothing.
    return PluginClass ? PluginClass->CallStatic(method, arguments) : Java::Value();
}

}  // namespace hh
