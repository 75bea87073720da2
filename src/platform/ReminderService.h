#pragma once

#include "engine/dates/DateTime.h"
#include "platform/Services.h"

#include <optional>

namespace platform {

/// The group under which the player can mute reminders in the device's settings.
struct ReminderChannel {
    std::string id, name, description;
    int importance = 0;
};

struct Reminder {
    /// Given by the service.
    int id = 0;
    std::string title, text, channel, smallIcon, intentData;
    engine::Color smallIconColor{1};
    bool isBigText = false;
    /// Local time.
    engine::DateTime fireTime;
    /// Zero for a reminder that shows once.
    engine::TimeSpan repeatInterval;
};

/// Notifications that the device shows while the game is not running.
class ReminderService : public engine::System {
public:
    virtual void RegisterChannel(const ReminderChannel& channel) = 0;
    /// The id is never 0 and never used again.
    virtual int Schedule(const Reminder& reminder) = 0;
    /// An unknown id does nothing.
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    virtual std::vector<Reminder> Scheduled() const = 0;
    /// The reminder through which the player opened the game.
    virtual std::optional<Reminder> OpenedFrom() const = 0;
};

} // namespace platform
