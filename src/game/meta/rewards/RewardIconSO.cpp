/*
 * Maps a reward object to its sprite name, with the names read from a JSON asset.
 */
#include "game/meta/rewards/RewardIconSO.h"

#include "engine/storage/Json.h"
#include "game/meta/rewards/BaseReward.h"

namespace game {

const RewardIconSO& RewardIconSO::Instance() {
    // Loaded on the first call and kept, so the returned reference stays valid for later callers.
    static const auto icons = engine::LoadJsonAsset<RewardIconSO>("settings/reward_icons.json");
    return icons;
}

std::string RewardIconSO::GetRewardSpriteType(const BaseReward* reward) const {
    // A null reward fails each of these casts and falls through to the empty name.
    if (dynamic_cast<const CoinReward*>(reward))
        return coins;
    if (dynamic_cast<const FeatherReward*>(reward))
        return feathers;
    if (dynamic_cast<const CarpetReward*>(reward))
        return carpets;
    if (dynamic_cast<const HeadStartReward*>(reward))
        return headStart;
    return {};
}

void RewardIconSO::Fields(engine::JsonFields& f) {
    f("feathers", feathers)("coins", coins)("carpets", carpets)("headStart", headStart);
}

} // namespace game
