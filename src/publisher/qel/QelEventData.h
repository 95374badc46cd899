#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hh {

struct QelAdInfo {
    std::string Name;  // of the event
    std::string Id;
    std::string AdFormat;
    double Revenue = 0;
    std::string CreativeId;

    std::string ToString() const;
};

struct QelErrorInfo {
    int Code = -1;
    std::string Message;

    std::string ToString() const;
};

/// Everything that an event of the plug-in can carry. Its name decides which parts count.
struct QelEventData {
    /// None for null or blank text. Throws for anything else that is not a JSON object.
    static std::optional<QelEventData> Decode(std::string_view json);

    QelAdInfo ad;
    QelErrorInfo error;
    bool isSuccessfullyInitialized = false;
    bool rewardUser = true;
};

}  // namespace hh
