/*
 * Turns moments into calendar fields and text, and text back into moments. A moment is kept as a
 * span since the epoch, and the calendar getters work out its day anew through the date library,
 * with no time zone applied. Format and Parse both cut the pattern into tokens: Format writes each
 * one's number or name, while Parse has a DateReader consume the text in the same order and then
 * calls Finish, which checks the fields together and builds the result.
 */
#include "engine/dates/DateTime.h"

#include "engine/base/Strings.h"

#include <date/date.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

namespace engine {

namespace {

/// Ten thousand years: sums of such spans cannot overflow.
constexpr double LONGEST_SECONDS = 3.2e11;

constexpr std::array<std::string_view, 12> MONTHS{"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> WEEKDAYS{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 2> HALF_DAYS{"AM", "PM"};

// Rounds down rather than toward zero, so that a moment before 1970 keeps its own day: one second
// before the epoch lies on 31 December 1969.
date::sys_days DayOf(DateTime moment) {
    return date::floor<date::days>(date::sys_seconds(std::chrono::seconds(moment.EpochSeconds())));
}

/// A run of one pattern letter, or literal text when `letter` is 0.
struct Token {
    char letter;
    // A view into the pattern, which must outlive the token.
    std::string_view text;

    int Width() const { return static_cast<int>(text.size()); }
    // Three or more letters make a name: in July "MM" is 07, "MMM" is Jul and "MMMM" is July.
    bool IsName() const { return letter == 't' || ((letter == 'M' || letter == 'd') && Width() >= 3); }
    std::span<const std::string_view> Names() const {
        return letter == 'M'   ? std::span<const std::string_view>(MONTHS)
               : letter == 'd' ? std::span<const std::string_view>(WEEKDAYS)
                               : HALF_DAYS;
    }
    std::string_view Name(std::size_t index) const { return Names()[index].substr(0, Width() == 3 ? 3 : -1); }
};

std::vector<Token> Tokenize(std::string_view pattern) {
    std::vector<Token> tokens;
    while (!pattern.empty()) {
        const char first = pattern.front();
        std::size_t length = 1;
        if (first == '\'') {
            // Without a closing quote the literal runs to the end of the pattern. In 'at' the
            // second quote is at 3, so the text is the 2 characters between and the length is 4.
            const std::size_t close = std::min(pattern.find('\'', 1), pattern.size());
            tokens.push_back({0, pattern.substr(1, close - 1)});
            length = std::min(close + 1, pattern.size());
        } else if (std::string_view("yMdHhmsft").find(first) != std::string_view::npos) {
            length = std::min(pattern.find_first_not_of(first), pattern.size());
            tokens.push_back({first, pattern.substr(0, length)});
        } else {
            tokens.push_back({0, pattern.substr(0, 1)});
        }
        pattern.remove_prefix(length);
    }
    return tokens;
}

int NumberFor(const Token& token, DateTime moment) {
    switch (token.letter) {
        case 'y': return token.Width() <= 2 ? moment.Year() % 100 : moment.Year();
        case 'M': return moment.Month();
        case 'd': return moment.Day();
        case 'H': return moment.Hour();
        // Hours 0 and 12 both show as 12, and 13 as 1: (13 + 11) % 12 + 1.
        case 'h': return (moment.Hour() + 11) % 12 + 1;
        case 'm': return moment.Minute();
        case 's': return moment.Second();
        default: return static_cast<int>(moment.TimeOfDay().TotalMicroseconds() / 1000 % 1000);
    }
}

int NameIndexFor(const Token& token, DateTime moment) {
    return token.letter == 'M' ? moment.Month() - 1 : token.letter == 'd' ? moment.DayOfWeek() : moment.Hour() / 12;
}

/// Takes a text apart, token by token.
class DateReader {
public:
    explicit DateReader(std::string_view text) : rest(text) {}

    bool Read(const Token& token) {
        return !token.letter ? Skip(token.text) : token.IsName() ? ReadName(token) : ReadNumber(token);
    }
    std::optional<DateTime> Finish() const {
        // Checked only now, as the last valid day hangs on the month and year, which may come
        // later in the text: 30 February fails here. Text left over fails too.
        const bool realDay = year >= 1 && (date::year(year) / month / day).ok();
        if (!rest.empty() || !realDay || hour > (afternoon ? 12 : 23) || minute > 59 || second > 59)
            return std::nullopt;
        // The remainder makes 12 AM hour 0 and 12 PM hour 12, while 1 PM becomes 13.
        const int hourOfDay = afternoon ? hour % 12 + 12 * *afternoon : hour;
        return DateTime(year, month, day, hourOfDay, minute, second).AddSeconds(millisecond / 1000.0);
    }

private:
    // Ignores the case of ASCII letters. A mismatch leaves `rest` as it was, so that ReadName can
    // try one name after another.
    bool Skip(std::string_view expected) {
        if (ToLower(rest.substr(0, expected.size())) != ToLower(expected))
            return false;
        rest.remove_prefix(expected.size());
        return true;
    }
    bool ReadName(const Token& token) {
        for (std::size_t index = 0; index < token.Names().size(); ++index) {
            if (!Skip(token.Name(index)))
                continue;
            // The name of a weekday is read past, but neither kept nor compared with the date.
            if (token.letter == 'M')
                month = static_cast<int>(index) + 1;
            else if (token.letter == 't')
                afternoon = index == 1;
            return true;
        }
        return false;
    }
    bool ReadNumber(const Token& token) {
        // A single letter takes one or two digits, so "d" reads both 5 and 15; runs of two to four
        // letters need exactly as many digits.
        const std::string_view field = rest.substr(0, std::clamp(token.Width(), 2, 4));
        const std::string_view digits = field.substr(0, field.find_first_not_of("0123456789"));
        if (digits.size() < token.text.size())
            return false;
        rest.remove_prefix(digits.size());
        const int number = *ParseInt(digits);
        switch (token.letter) {
            case 'y': year = token.Width() <= 2 ? 2000 + number : number; break;
            case 'M': month = number; break;
            case 'd': day = number; break;
            case 'm': minute = number; break;
            case 's': second = number; break;
            case 'f': millisecond = number; break;
            default: hour = number; break;
        }
        return true;
    }

    std::string_view rest;
    // What the pattern leaves out keeps these values, so a date alone means midnight.
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    std::optional<bool> afternoon;
};

} // namespace

// NaN counts as 0, because clamp would let it through and llround has no defined result for it.
// The bound is applied before scaling, so that the product fits 64 bits.
TimeSpan TimeSpan::FromSeconds(double seconds) {
    const double bounded = std::isnan(seconds) ? 0 : std::clamp(seconds, -LONGEST_SECONDS, LONGEST_SECONDS);
    return TimeSpan(std::llround(bounded * SECOND));
}

// Negative spans show as 00:00:00, fractions are dropped, and hours run on past a day: 90061
// seconds give 25:01:01.
std::string TimeSpan::Clock() const {
    const std::int64_t seconds = std::max<std::int64_t>(microseconds / SECOND, 0);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// Takes the date as given; Finish checks it before it calls this. The time is simply summed, so
// hour 24 lands on the next day.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto days = date::sys_days(date::year(year) / month / day).time_since_epoch().count();
    sinceEpoch = TimeSpan::FromDays(days) + TimeSpan::FromSeconds(hour * 3600.0 + minute * 60.0 + second);
}

std::int64_t DateTime::EpochSeconds() const {
    return date::floor<std::chrono::seconds>(std::chrono::microseconds(sinceEpoch.TotalMicroseconds())).count();
}

int DateTime::Year() const {
    return static_cast<int>(date::year_month_day(DayOf(*this)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(date::year_month_day(DayOf(*this)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(date::year_month_day(DayOf(*this)).day()));
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(date::weekday(DayOf(*this)).c_encoding());
}

DateTime DateTime::Date() const {
    return DateTime().AddDays(DayOf(*this).time_since_epoch().count());
}

// Numbers are padded with zeros to the width of their run but not cut: day 5 is 05 under "dd", and
// day 15 stays 15 under "d".
std::string DateTime::Format(std::string_view pattern) const {
    std::string text;
    for (const Token& token : Tokenize(pattern)) {
        if (!token.letter)
            text += token.text;
        else if (token.IsName())
            text += token.Name(NameIndexFor(token, *this));
        else
            text += fmt::format("{:0{}}", NumberFor(token, *this), token.Width());
    }
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    DateReader reader(text);
    for (const Token& token : Tokenize(pattern))
        if (!reader.Read(token))
            return std::nullopt;
    return reader.Finish();
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // Finish refuses leftover text, so the date-only pattern cannot match just the start of a
    // longer text. The last pattern reads texts such as "08:30:00 04 July, 2024".
    constexpr std::string_view PATTERNS[] = {ISO, "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-dd",
                                             "HH:mm:ss dd MMMM, yyyy"};
    for (const std::string_view pattern : PATTERNS)
        if (const auto parsed = Parse(Trim(text), pattern))
            return parsed;
    return std::nullopt;
}

} // namespace engine
