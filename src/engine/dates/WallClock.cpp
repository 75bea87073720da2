/*
 * Takes each reading from either the system clock or a virtual count, as one flag decides at the
 * moment of the call. Local time is UTC plus the present offset, so a source has to supply just
 * those two.
 */
#include "engine/dates/DateTime.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <ctime>

namespace engine {

namespace {

std::atomic<bool> isVirtual = false;
std::atomic<std::int64_t> virtualMicroseconds = 0;
std::atomic<std::int64_t> virtualOffsetMicroseconds = 0;

std::int64_t SystemMicroseconds() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
}

} // namespace

DateTime WallClock::Now() {
    return UtcNow() + UtcOffset();
}

DateTime WallClock::UtcNow() {
    return DateTime() + TimeSpan::FromMicroseconds(isVirtual ? virtualMicroseconds.load() : SystemMicroseconds());
}

TimeSpan WallClock::UtcOffset() {
    if (isVirtual)
        return TimeSpan::FromMicroseconds(virtualOffsetMicroseconds);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // `tm_gmtoff` is in seconds east of UTC and includes summer time, so the offset can change
    // during the year.
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

std::string WallClock::ZoneName() {
    // An offset of 5.5 hours gives "UTC+5.5".
    if (isVirtual)
        return UtcOffset() == TimeSpan() ? "UTC" : fmt::format("UTC{:+}", UtcOffset().TotalHours());
    tzset();
    return tzname[0];
}

void WallClock::SetVirtual(DateTime utc, TimeSpan utcOffset) {
    virtualMicroseconds = (utc - DateTime()).TotalMicroseconds();
    virtualOffsetMicroseconds = utcOffset.TotalMicroseconds();
    // Raised last, so that a thread switching over on this flag finds the count and the offset
    // already stored.
    isVirtual = true;
}

void WallClock::Advance(TimeSpan span) {
    virtualMicroseconds += span.TotalMicroseconds();
}

void WallClock::UseSystemClock() {
    isVirtual = false;
}

} // namespace engine
