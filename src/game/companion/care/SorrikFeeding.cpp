/*
 * Applies the feeding rules to the shared profile, which stores when the bird was fed; the time
 * left is worked out from that on demand.
 */
#include "game/companion/care/SorrikFeeding.h"

#include "engine/dates/DateTime.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/common/GameConstants.h"
#include "game/core/flow/EventConstants.h"

namespace game::SorrikFeeding {

bool CanAfford() {
    return UserDetail::Profile().FeatherCount >= RequiredCount;
}

void Feed() {
    UserData& profile = UserDetail::Profile();
    // Nothing is checked here: callers ask CanAfford first, or the count could drop below zero.
    profile.FeatherCount -= RequiredCount;
    profile.sorrikActivatedTime = engine::WallClock::Now().Format(GameConstants::SorrikFeedDateTimeFormat);
    // Sent last, so that listeners read the new count.
    EventConstants::ItemsModified.Broadcast();
}

std::int64_t SecondsLeft() {
    const auto end = UserDetail::Profile().SorrikActiveUntil();
    return end ? end->EpochSeconds() - engine::WallClock::Now().EpochSeconds() : -1;
}

std::string FormatTime(std::int64_t seconds) {
    return engine::TimeSpan::FromSeconds(static_cast<double>(seconds)).Clock();
}

} // namespace game::SorrikFeeding
