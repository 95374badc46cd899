#pragma once

/// The layouts that the publisher's SDK and its stand-ins instantiate by path. None of them is pooled.
namespace hh::content {

namespace SortOrder {

inline constexpr int kConsent = 85;
inline constexpr int kBanner = 90;
inline constexpr int kAd = 95;
inline constexpr int kDebugger = 99;

}  // namespace SortOrder

/// The consent dialog, the banner and the ad cards.
void RegisterPublisherScreens();
void RegisterDebuggerScreens();

}  // namespace hh::content
