/*
 * Sends one analytics event that describes the device, then stores a flag that stops later
 * launches from repeating it. The first frame checks the flag and waits for the publisher
 * library's start-up, and a delay follows before the event is built and sent.
 */
#include "game/ads/AndroidDeviceInfoReporter.h"

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "publisher/Corvane.h"
#include "publisher/Json.h"
#include "publisher/java/ClassNames.h"
#include "publisher/java/Java.h"

namespace hh {
namespace {

constexpr float kReportDelay = 10;

void AddJavaDescription(EventProperties& report) {
    const Java::Value activity = Java::Class(Java::kPlayerActivityClass).GetStatic("currentActivity");
    const Java::Value text = Java::Class(Java::kDeviceInfoClass).CallStatic("getDeviceInfo", {activity});
    const Json description = ParseJson(Java::As<std::string>(text));
    // Thrown before any key is written, so the report stays as it was.
    if (!description.is_object()) throw std::runtime_error("The description is not a JSON object");
    // A key that the report already has is overwritten, and values go in as text.
    for (const auto& [key, value] : description.items()) report[key] = TextOf(value);
}

EventProperties DescribeDevice() {
    const DeviceInfo device = Application::GetHost().Device();
    // The name that its owner gave the machine is often their own, so the report makes one up from plain facts.
    EventProperties report{{"device_model", device.model},
                           {"device_name", fmt::format("{} ({})", device.model, device.operatingSystem)},
                           {"processor_count", std::int64_t{device.processorCount}},
                           {"processor_type", device.processor},
                           {"system_memory_size", std::int64_t{device.memoryMegabytes}}};
    try {
        AddJavaDescription(report);
    } catch (const std::exception& error) {
        // A failure on the Java side costs only the extra details; the basic facts are still sent.
        Log::Error("Error fetching device info: {}", error.what());
    }
    return report;
}

void Send() {
    Corvane::TrackCustomEvent("android-device-info-report", {}, {}, {Corvane::AnalyticsProvider::TamberAnalytics},
                              DescribeDevice());
    // Set after the tracking call, so if that throws, the next launch tries again.
    Settings::SetInt(AndroidDeviceInfoReporter::PP_SEND_KEY, 1);
}

}  // namespace

void AndroidDeviceInfoReporter::OnFirstFrame() {
    if (Settings::GetInt(PP_SEND_KEY) == 1) return;
    Corvane::SubscribeOnInitFinishedEvent(this,
                                          [this](const CorvaneInitCallbackResult&) { StartRoutine(SendWithDelay()); });
}

Routine AndroidDeviceInfoReporter::SendWithDelay() {
    // Counted from the end of initialization. If the app closes during the wait, the flag stays
    // unset and a later launch starts over.
    co_await Wait::Seconds(kReportDelay);
    Send();
}

}  // namespace hh
