/*
 * Registers two Java classes that work together: one holds an activity in a field, and the other
 * has a method that takes an activity and returns the host's description of the device as a JSON
 * text.
 */
#include "publisher/standins/DeviceInfoStandIn.h"

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "publisher/Json.h"
#include "publisher/java/ClassNames.h"
#include "publisher/java/Java.h"

namespace hh {
namespace {

Java::Value GetDeviceInfo(const Java::Arguments& arguments) {
    // Only null is refused. Nothing of the activity is read, so the empty object registered below
    // will do.
    if (!Java::As<Java::ObjectPtr>(arguments.at(0))) throw Java::Exception("The activity is null");
    const Host& host = Application::GetHost();
    const DeviceInfo device = host.Device();
    return WriteJson({{"os_version", device.operatingSystem},
                      {"graphics_device", device.graphics},
                      {"locale", host.Locale()},
                      {"screen_width", host.ScreenSize().x},
                      {"screen_height", host.ScreenSize().y},
                      {"screen_dpi", RoundToInt(device.dotsPerInch)},
                      {"has_battery", device.batteryLevel >= 0}});
}

}  // namespace

void RegisterDeviceInfoStandIn() {
    Java::Register(Java::kPlayerActivityClass, {.fields = {{"currentActivity", std::make_shared<Java::Object>()}}});
    Java::Register(Java::kDeviceInfoClass, {.methods = {{"getDeviceInfo", GetDeviceInfo}}});
}

}  // namespace hh
