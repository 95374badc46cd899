// Sources: publisher/Json.cpp publisher/qel/QelEventData.cpp publisher/qel/QelSdkUtils.cpp
// Libraries: -lfmt
// Seeds: tests/fixtures/AdEvents/*.json

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>

#include "publisher/qel/QelEventData.h"

using namespace hh;

/// Any text gives an error, nothing, or records that can be logged and whose revenue can be added up.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<QelEventData> event;
    try {
        event = QelEventData::Decode({reinterpret_cast<const char*>(data), size});
    } catch (const std::exception&) {
        return 0;
    }
    if (!event) return 0;
    if (!std::isfinite(event->ad.Revenue) || event->ad.ToString().empty() || event->error.ToString().empty())
        std::abort();
    return 0;
}
