#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Event.h"

/// The privacy core. The player gives one answer, which covers both ads and analytics.
namespace hh::sdk::Privacy {

/// Consent rules are applied everywhere, and the stricter opt-in makes the opt-out of the CCPA needless.
inline constexpr bool kIsCcpaApplicable = false;

/// Raised with each answer in the dialog, once it is stored.
inline Event<bool> onAnswered;

// These four are safe from any thread.

/// None until the player has answered.
std::optional<bool> Answer();
void StoreAnswer(bool consent);
bool HasConsent();
/// "NotDetermined", "Denied" or "Authorized".
std::string_view AdvertisingIdStatus();

/// Shows the dialog, unless it is up already, and calls back as it closes.
void Ask(Action onClosed);

}  // namespace hh::sdk::Privacy
