/*
 * Formats wall-clock times as UTC text with milliseconds, either for a given time or for the
 * host's current one.
 */
#include "publisher/sdk/IsoDate.h"

#include <fmt/core.h>

#include "engine/Application.h"

namespace hh::sdk {

std::string IsoDate(WallTime time) {
    using namespace std::chrono;
    // Rounds down even before 1970, so the time since midnight is never negative: one millisecond
    // before the epoch gives 1969-12-31T23:59:59.999Z.
    const auto midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(floor<milliseconds>(time - midnight));
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count(), clock.subseconds().count());
}

std::string IsoDateNow() { return IsoDate(Application::GetHost().WallClock()); }

}  // namespace hh::sdk
