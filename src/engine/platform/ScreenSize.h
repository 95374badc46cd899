#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace hh {

inline constexpr std::string_view kScreenSizeRule = "must be WIDTHxHEIGHT, each from 64 to 8192, such as 540x960";

/// None for text that breaks `kScreenSizeRule`.
std::optional<Int2> ParseScreenSize(std::string_view text);

/// The largest picture that a surface holds without being wider than 9:16.
Int2 PictureSize(Int2 surface);

}  // namespace hh
