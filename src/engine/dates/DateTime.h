#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A length of time, to the microsecond; it may be negative.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromMicroseconds(std::int64_t count) { return TimeSpan(count); }
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    std::int64_t TotalMicroseconds() const { return microseconds; }
    double TotalSeconds() const { return static_cast<double>(microseconds) / SECOND; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return TotalSeconds() / 86400; }

    // The parts of a count-down such as "2d 03:59:07".
    int Days() const { return static_cast<int>(microseconds / SECOND / 86400); }
    int Hours() const { return static_cast<int>(microseconds / SECOND / 3600 % 24); }
    int Minutes() const { return static_cast<int>(microseconds / SECOND / 60 % 60); }
    int Seconds() const { return static_cast<int>(microseconds / SECOND % 60); }
    /// "hh:mm:ss", with the hours running on past a day; a span below zero shows as none.
    std::string Clock() const;

    TimeSpan operator+(TimeSpan other) const { return TimeSpan(microseconds + other.microseconds); }
    TimeSpan operator-(TimeSpan other) const { return TimeSpan(microseconds - other.microseconds); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    static constexpr std::int64_t SECOND = 1'000'000;
    constexpr explicit TimeSpan(std::int64_t microseconds) : microseconds(microseconds) {}

    std::int64_t microseconds = 0;
};

/// A date and a time of day as a calendar and a clock show them. It has no zone, so no conversion ever happens
/// behind the caller's back; `WallClock` gives the present one. The default is 1970-01-01 00:00:00.
///
/// Patterns: yyyy yy, MMMM MMM MM M, dddd ddd dd d, HH H, hh h, mm m, ss s, fff, tt, and 'quoted text'; anything else
/// stands for itself. Names are English in every locale.
class DateTime {
public:
    static constexpr std::string_view ISO = "yyyy-MM-dd'T'HH:mm:ss";

    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromEpochSeconds(double seconds) { return DateTime().AddSeconds(seconds); }

    /// Empty unless the whole text fits the pattern and names a real date.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);
    /// Accepts "2026-01-15T10:00:00", "2026-01-15 10:00:00", "2026-01-15" and "10:00:00 15 January, 2026".
    static std::optional<DateTime> Parse(std::string_view text);
    std::string Format(std::string_view pattern = ISO) const;

    std::int64_t EpochSeconds() const;
    int Year() const;
    int Month() const;
    int Day() const;
    /// Sunday is 0.
    int DayOfWeek() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// The midnight that began this day.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return *this - Date(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    DateTime operator+(TimeSpan span) const { return DateTime(sinceEpoch + span); }
    DateTime operator-(TimeSpan span) const { return DateTime(sinceEpoch - span); }
    TimeSpan operator-(DateTime other) const { return sinceEpoch - other.sinceEpoch; }
    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(TimeSpan sinceEpoch) : sinceEpoch(sinceEpoch) {}

    TimeSpan sinceEpoch;
};

/// The date and the time of day. Any thread may read it, and it runs on from one launch to the next.
class WallClock {
public:
    /// Local time.
    static DateTime Now();
    static DateTime UtcNow();
    /// Local time minus UTC.
    static TimeSpan UtcOffset();
    /// The zone's standard name, also in summer.
    static std::string ZoneName();

    /// From now on the clock stands still but for `Advance`, in a zone with this offset.
    static void SetVirtual(DateTime utc, TimeSpan utcOffset = {});
    static void Advance(TimeSpan span);
    static void UseSystemClock();
};

} // namespace engine
