/*
 * Reads the event's remote settings, whose dates stay as text and are parsed anew at every call.
 * Whether the event is open rests on the end date alone.
 */
#include "game/meta/race/RunEventRcData.h"

#include <fmt/format.h>

namespace game {

using engine::DateTime;

namespace {

constexpr char PATTERN[] = "dd-MM-yyyy HH:mm:ss";

// Text that does not fit the pattern gives a default date instead of an error, so a blank end date
// closes the event.
DateTime Read(const std::string& text) {
    return DateTime::Parse(text, PATTERN).value_or(DateTime());
}

} // namespace

DateTime RunEventRcData::StartDateTime() const {
    return Read(eventStartDateTime);
}

DateTime RunEventRcData::EndDateTime() const {
    return Read(eventEndDateTime);
}

DateTime RunEventRcData::CurrentDateTime() {
    return DateTime::FromEpochSeconds(static_cast<double>(engine::WallClock::Now().EpochSeconds()));
}

bool RunEventRcData::IsActive() const {
    // The comparison is strict: at the very moment of the end the event is already closed.
    return EndDateTime() > CurrentDateTime();
}

std::string RunEventRcData::ToString() const {
    return fmt::format("StartTime: {}\nEndTime: {}\nCurrentTime: {}\nIsActive: {}", StartDateTime().Format(PATTERN),
                       EndDateTime().Format(PATTERN), CurrentDateTime().Format(PATTERN), IsActive());
}

} // namespace game
