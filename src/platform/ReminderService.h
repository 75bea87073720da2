#pragma once

#include "engine/time/DateTime.h"
#include "platform/Services.h"

namespace platform {

struct Reminder {
    std::string title, text;
    /// Local time.
    engine::DateTime fireTime;
};

/// Notifications that the device shows while the game is not running.
class ReminderService : public engine::System {
public:
    /// The id is never 0 and never used again.
    virtual int Schedule(const Reminder& reminder) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    /// The reminder through which the player opened the game, or 0.
    virtual int OpenedFrom() const = 0;
};

} // namespace platform
