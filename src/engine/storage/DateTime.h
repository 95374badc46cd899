#pragma once

#include <chrono>
#include <cstdint>

namespace hh {

/// A date as stored files hold it.
struct DateTime {
    enum class Kind { Unspecified, Utc, Local };
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    static constexpr Ticks kUnixEpoch{621'355'968'000'000'000};
    /// The end of the year 9999.
    static constexpr Ticks kLatest{3'155'378'975'999'999'999};

    /// Since 00:00 on 1 January of the year 1.
    Ticks ticks{0};
    Kind kind = Kind::Unspecified;

    static constexpr DateTime FromWallTime(std::chrono::system_clock::time_point time) {
        return {kUnixEpoch + std::chrono::floor<Ticks>(time.time_since_epoch()), Kind::Utc};
    }

    /// Whatever is not UTC counts as local time, which is `utcOffset` ahead. Stops at the calendar's ends.
    constexpr DateTime ToUtc(std::chrono::seconds utcOffset) const {
        if (kind == Kind::Utc) return *this;
        const Ticks utc = ticks - utcOffset;
        return {utc < Ticks{0} ? Ticks{0} : utc > kLatest ? kLatest : utc, Kind::Utc};
    }

    bool operator==(const DateTime&) const = default;
};

}  // namespace hh
