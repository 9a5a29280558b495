/*
 * Converts between date text and seconds since 1970 on the local clock, and tells the current
 * time. Calendar::Now follows the system clock until Set stores a starting point, and from then on
 * adds the engine's real time to it.
 */
#include "platform/core/Calendar.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "platform/core/Strings.h"
#include "platform/core/Time.h"

namespace dusk {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

std::optional<double> secondsAtFirstFrame;

bool HasShape(std::string_view text, std::string_view shape) {
    // A 0 in the shape stands for any digit; other characters must match exactly, and so must the
    // length.
    return std::ranges::equal(text, shape,
                              [](char c, char wanted) { return wanted == '0' ? c >= '0' && c <= '9' : c == wanted; });
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    std::string full(text);
    if (HasShape(full, "0000-00-00")) full += " 00:00:00";
    if (!HasShape(full, "0000-00-00 00:00:00")) return std::nullopt;

    const auto field = [&](size_t at, size_t length = 2) { return ParseInt(full.substr(at, length)).value_or(0); };
    const auto date = std::chrono::year(field(0, 4)) / field(5) / field(8);
    // ok() knows the length of each month, so 2023-02-29 is turned down.
    if (!date.ok() || field(11) > 23 || field(14) > 59 || field(17) > 59) return std::nullopt;
    const int timeOfDay = field(11) * 3600 + field(14) * 60 + field(17);
    return DateTime{std::chrono::sys_days(date).time_since_epoch().count() * kSecondsPerDay + timeOfDay};
}

std::int64_t DateTime::DayNumber() const {
    // Rounds down, also before 1970: second -1 is in day -1, which leaves Text a time of day of
    // 86399, or 23:59:59.
    return std::chrono::floor<std::chrono::days>(std::chrono::seconds(seconds)).count();
}

std::string DateTime::DateText() const {
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(DayNumber()))};
    return fmt::format("{:04}-{:02}-{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

std::string DateTime::Text() const {
    const std::int64_t timeOfDay = seconds - DayNumber() * kSecondsPerDay;
    return fmt::format("{} {:02}:{:02}:{:02}", DateText(), timeOfDay / 3600, timeOfDay / 60 % 60, timeOfDay % 60);
}

DateTime Calendar::Now() {
    // The small addition keeps a sum that rounding left just under a whole second from being cut
    // to the second before.
    if (secondsAtFirstFrame) return {std::int64_t(*secondsAtFirstFrame + Time::PreciseRealNow() + 1e-4)};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Adding the zone's offset makes the count read as local wall time.
    return {now + local.tm_gmtoff};
}

// Set to 1000 when the real time is 5, this stores 995, so at real time 7 Now gives 1002.
void Calendar::Set(DateTime now) { secondsAtFirstFrame = double(now.seconds) - Time::PreciseRealNow(); }

}  // namespace dusk
