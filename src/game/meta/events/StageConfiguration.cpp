/*
 * Pays rewards into the player's profile and throws for enum values that have no case.
 */
#include "game/meta/events/StageConfiguration.h"

#include "engine/base/Saturating.h"
#include "game/backend/profile/UserDetail.h"

#include <stdexcept>

namespace game {

namespace {

// Returns a reference into the live profile, so the caller's addition changes the balance itself.
// A default RewardData has type 0, which matches no case and ends in the throw.
int& CounterOf(RewardItem item) {
    UserData& profile = UserDetail::Profile();
    switch (item) {
        case RewardItem::Coin: return profile.coinCount;
        case RewardItem::Feather: return profile.FeatherCount;
        case RewardItem::Carpet: return profile.carpetCount;
        case RewardItem::HeadStart: return profile.headStartCount;
    }
    throw std::out_of_range(fmt::format("{} not known to system", static_cast<int>(item)));
}

} // namespace

void stage::RewardData::CreditReward() const {
    // The sum stops at the limit of int instead of overflowing.
    engine::AddSaturating(CounterOf(reward_type), count);
}

void stage::Reward::CreditReward() const {
    for (const RewardData& entry : data)
        entry.CreditReward();
}

void ChallengeWheelConfiguration::ThrowUnknown(ObjectiveType type) {
    throw std::out_of_range(fmt::format("{} not known to the system", static_cast<int>(type)));
}

} // namespace game
