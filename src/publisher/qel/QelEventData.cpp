/*
 * Turns the JSON text of a plug-in event into one QelEventData, and formats its ad and error parts
 * for the log. Decode fills every part whatever the event is, so the fields an event does not use
 * hold their fallback values.
 */
#include "publisher/qel/QelEventData.h"

#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "publisher/qel/QelSdkUtils.h"

namespace hh {

std::string QelAdInfo::ToString() const {
    return fmt::format("[QelAdInfo: name={}, id={}, adFormat={}, revenue={}, creativeId={}]", Name, Id, AdFormat,
                       Revenue, CreativeId);
}

std::string QelErrorInfo::ToString() const { return fmt::format("[ErrorInfo code: {}, message: {}]", Code, Message); }

std::optional<QelEventData> QelEventData::Decode(std::string_view json) {
    using namespace QelSdkUtils;
    const Json event = ParseJson(json);
    // Null is an ordinary result without an event, so it is sorted out before the type check,
    // which would throw for it.
    if (event.is_null()) return std::nullopt;
    if (!event.is_object()) throw std::runtime_error("The event is not a JSON object");
    // The fallbacks are not neutral: without its key, initialisation counts as failed, but the
    // reward counts as earned.
    return QelEventData{
        .ad = {.Name = GetStringFromDictionary(event, "name"),
               .Id = GetStringFromDictionary(event, "id"),
               .AdFormat = GetStringFromDictionary(event, "adFormat"),
               .Revenue = GetDoubleFromDictionary(event, "revenue"),
               .CreativeId = GetStringFromDictionary(event, "creativeId")},
        .error = {GetIntFromDictionary(event, "errorCode", -1), GetStringFromDictionary(event, "errorMessage")},
        .isSuccessfullyInitialized = GetBoolFromDictionary(event, "isSuccessfullyInitialized", false),
        .rewardUser = GetBoolFromDictionary(event, "rewardUser", true)};
}

}  // namespace hh
