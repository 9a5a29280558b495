#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dusk {

// A reading of the local clock, with no time zone.
struct DateTime {
    std::int64_t seconds = 0;  // since 1970-01-01 00:00:00

    // "yyyy-MM-dd HH:mm:ss" or "yyyy-MM-dd"; none for anything else.
    static std::optional<DateTime> Parse(std::string_view text);

    std::string Text() const;      // "yyyy-MM-dd HH:mm:ss"
    std::string DateText() const;  // "yyyy-MM-dd"
    // Subtract two of these to count calendar days.
    std::int64_t DayNumber() const;

    auto operator<=>(const DateTime&) const = default;
};

class Calendar {
public:
    static DateTime Now();
    // From now on the calendar leaves the system's clock, and advances with the frames.
    static void Set(DateTime now);
};

}  // namespace dusk
