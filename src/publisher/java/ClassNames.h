/*
 * Keeps the names by which Java classes are looked up in one place, since a lookup needs the exact
 * registered text.
 */
#pragma once

#include <string_view>

namespace hh::Java {

inline constexpr std::string_view kPlayerActivityClass = "huehaul.engine.PlayerActivity";
inline constexpr std::string_view kDeviceInfoClass = "tamber.device.DeviceInfo";
inline constexpr std::string_view kAdPluginClass = "tamber.qel.QelPlugin";
inline constexpr std::string_view kAdPluginCallbackInterface = "tamber.qel.QelPlugin$EventCallback";

}  // namespace hh::Java
