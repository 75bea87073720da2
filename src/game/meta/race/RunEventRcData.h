#pragma once

#include "engine/dates/DateTime.h"
#include "engine/storage/Json.h"

namespace game {

/// The four prizes, of which a winner gets one.
struct RunEventReward {
    int coin = 0, feathers = 0, carpet = 0, headstart = 0;

    void Fields(engine::JsonFields& f) {
        f("coin", coin)("feathers", feathers)("carpet", carpet)("headstart", headstart);
    }
};

/// The remote value "run_event". A blank one is a closed event.
struct RunEventRcData {
    /// The length of a race, in hours.
    int winDeclareTime = 0;
    std::string eventStartDateTime, eventEndDateTime;
    RunEventReward reward;

    // Local times. A malformed one is long past.
    engine::DateTime StartDateTime() const;
    engine::DateTime EndDateTime() const;
    static engine::DateTime CurrentDateTime();

    /// At any time before the end, whatever the start.
    bool IsActive() const;
    std::string ToString() const;

    void Fields(engine::JsonFields& f) {
        f("winDeclareTime", winDeclareTime)("eventStartDateTime", eventStartDateTime);
        f("eventEndDateTime", eventEndDateTime)("reward", reward);
    }
};

} // namespace game
