/*
 * Starts the ad network in a fixed order: logging, signals, consent, parameters and finally the
 * plug-in, so that the settings are sent before it starts. `ApplyConsent` can also be called alone
 * when the consent changes.
 */
#include "publisher/qel/QelSdkInitializer.h"

#include "publisher/qel/QelLogger.h"
#include "publisher/qel/QelPublisherSignals.h"
#include "publisher/qel/QelSdk.h"
#include "publisher/sdk/LogCategory.h"

namespace hh::QelSdkInitializer {
namespace {

class AdapterLogger final : public QelLogger::ICustomLogger {
public:
    void Log(std::string_view tag, std::string_view message, QelLogger::LogLevel level) override {
        // `Debug` lines are written as Info, and `None` writes nothing.
        if (level == QelLogger::LogLevel::Error) sdk::kAdsLog.Error(tag, message);
        if (level == QelLogger::LogLevel::Warning) sdk::kAdsLog.Warning(tag, message);
        if (level == QelLogger::LogLevel::Debug) sdk::kAdsLog.Info(tag, message);
    }
};

}  // namespace

void SetupSdk(QelSdkInitializationMode initializationMode, bool hasUserConsent, bool isCcpaApplicable,
              const Parameters& extraParameters) {
    // Comes first, so that errors from the steps below reach the ads log.
    QelLogger::SetCustomLogger(std::make_shared<AdapterLogger>());
    QelPublisherSignals::Initialize(hasUserConsent, isCcpaApplicable);
    ApplyConsent(hasUserConsent, isCcpaApplicable);
    QelSdk::SetSdkParameter("enable_self_attribution_tracking", "true");
    for (const auto& [key, value] : extraParameters) QelSdk::SetSdkParameter(key, value);
    QelSdk::Initialize(initializationMode);
}

void ApplyConsent(bool hasUserConsent, bool isCcpaApplicable) {
    QelSdk::SetHasUserConsent(hasUserConsent);
    // True just when the CCPA applies and consent is refused; consent turns it off again.
    QelSdk::SetDoNotSell(isCcpaApplicable && !hasUserConsent);
}

}  // namespace hh::QelSdkInitializer
