#pragma once

#include <string>
#include <utility>
#include <vector>

#include "publisher/qel/IQelSdk.h"

namespace hh::QelSdkInitializer {

/// Keys and values, in the order in which they are to be set.
using Parameters = std::vector<std::pair<std::string, std::string>>;

/// Sets the ad network up, for whichever adapter the ads manager has chosen.
void SetupSdk(QelSdkInitializationMode initializationMode, bool hasUserConsent, bool isCcpaApplicable,
              const Parameters& extraParameters = {});
/// Tells the network of the consent, and of what follows from it under the CCPA.
void ApplyConsent(bool hasUserConsent, bool isCcpaApplicable);

}  // namespace hh::QelSdkInitializer
