#pragma once

#include "engine/core/Color.h"

/// The colours and measures that every screen shares. Lengths are canvas units: the canvas is 1125 wide and at least
/// 2000 high.
namespace hh::content::Theme {

inline constexpr Color kInk = Color::Hex(0x1B2140);  // outlines, and type on a pale ground
inline constexpr Color kDim = Color::Hex(0x10142B, 0.72f);
inline constexpr Color kGlass = Color::Hex(0x1B2140, 0.62f);  // pills and tracks over the world
inline constexpr Color kCard = Color::Hex(0x3D4C8F);
inline constexpr Color kWell = Color::Hex(0x2A3569);  // a recess in a card
inline constexpr Color kPaper = Color::Hex(0xF3F6FF);
inline constexpr Color kMuted = Color::Hex(0xBAC6F0);  // secondary type

inline constexpr Color kGreen = Color::Hex(0x45D056);   // the one obvious next action
inline constexpr Color kBlue = Color::Hex(0x2FA8FF);    // every other action
inline constexpr Color kOrange = Color::Hex(0xFF9F1C);  // video offers
inline constexpr Color kRed = Color::Hex(0xF5485F);     // closing, failure
inline constexpr Color kPurple = Color::Hex(0x9B5CFF);  // rare things, bosses
inline constexpr Color kGold = Color::Hex(0xFFD23E);    // coins, scores
inline constexpr Color kGrey = Color::Hex(0x8B95B8);    // what cannot be had

// Type sizes. Nothing smaller than `kSmall` can be read in the smallest window.
inline constexpr float kHuge = 170;
inline constexpr float kTitle = 110;
inline constexpr float kHeading = 78;
inline constexpr float kBody = 56;
inline constexpr float kSmall = 42;

inline constexpr float kMargin = 48;
/// The ad banner covers this much of the bottom edge.
inline constexpr float kBannerHeight = 150;

}  // namespace hh::content::Theme

/// Canvas sort orders.
namespace hh::content::SortOrder {

inline constexpr int kHud = 10;
inline constexpr int kScreen = 20;
inline constexpr int kShop = 30;
inline constexpr int kPopUp = 40;
inline constexpr int kToast = 50;
inline constexpr int kLoading = 80;

}  // namespace hh::content::SortOrder
