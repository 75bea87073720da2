/*
 * Covers reading and writing moments by pattern, the clock text of a time span, and the wall clock
 * that tests can set by hand.
 */
#include "engine/dates/DateTime.h"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;

TEST(DateTimeTest, PatternsWriteWhatTheyRead) {
    // Each case goes both ways. They include the edges of the 12-hour clock, where 00:30 is
    // written 12:30 AM and noon is 12 PM, a leap day, a two-digit year that reads back as 2040,
    // and a moment before 1970.
    const std::tuple<DateTime, const char*, const char*> cases[] = {
        {{2025, 3, 3, 9, 5, 7}, "HH:mm:ss dd MMMM, yyyy", "09:05:07 03 March, 2025"},
        {{2024, 2, 29, 0, 30, 0}, "dd'/'MM'/'yyyy hh:mm:ss:tt", "29/02/2024 12:30:00:AM"},
        {{2040, 12, 1, 12, 0, 59}, "ddd d MMM yy, h:mm:ss tt", "Sat 1 Dec 40, 12:00:59 PM"},
        {{1969, 12, 31, 23, 59, 59}, "yyyyMMddHHmmss", "19691231235959"},
    };
    for (const auto& [moment, pattern, text] : cases) {
        EXPECT_EQ(moment.Format(pattern), text);
        EXPECT_EQ(DateTime::Parse(text, pattern), moment) << text;
    }
}

TEST(DateTimeTest, ParsingIsStrict) {
    // Refused are a day that the year lacks, a missing leading zero, month 13, hour 24, text that
    // ends early, a trailing space and a sign.
    for (const char* text : {"", "29-02-2025 10:00:00", "1-01-2025 10:00:00", "01-13-2025 10:00:00",
                             "01-01-2025 24:00:00", "01-01-2025 10:00", "01-01-2025 10:00:00 ", "-1-01-2025 10:00:00"})
        EXPECT_FALSE(DateTime::Parse(text, "dd-MM-yyyy HH:mm:ss")) << text;
}

TEST(DateTimeTest, ClocksCountHoursPastADayAndStopAtZero) {
    // Fractions are cut off, not rounded: 59.6 seconds show as 59. Hours do not wrap at 24.
    const std::pair<double, const char*> cases[] = {{0, "00:00:00"},
                                                    {59.6, "00:00:59"},
                                                    {3 * 3600 + 62, "03:01:02"},
                                                    {27 * 3600 + 5, "27:00:05"},
                                                    {-5, "00:00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(engine::TimeSpan::FromSeconds(seconds).Clock(), text) << seconds;
}

TEST(DateTimeTest, TheVirtualClockHasAZoneOfItsOwn) {
    // The moment is given in UTC: 22:00 plus three hours of zone and one minute is 01:01 on the
    // next day, while UtcNow stays at 22:01.
    engine::WallClock::SetVirtual({2026, 1, 15, 22}, engine::TimeSpan::FromHours(3));
    engine::WallClock::Advance(engine::TimeSpan::FromMinutes(1));
    EXPECT_EQ(engine::WallClock::Now().Format(), "2026-01-16T01:01:00");
    EXPECT_EQ(engine::WallClock::UtcNow().EpochSeconds(), 1768514460);
    // The clock is shared by the whole process, so later tests would otherwise see this date.
    engine::WallClock::UseSystemClock();
}

} // namespace
