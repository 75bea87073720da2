/*
 * Turns a reward's class name and count into an object that adds the count to one profile counter.
 * Create picks the subclass, and each Reward override names its counter; nothing here saves the
 * profile.
 */
#include "game/meta/rewards/BaseReward.h"

#include "engine/base/Saturating.h"
#include "game/backend/profile/UserDetail.h"

namespace game {

// Names must match exactly, case included: "CoinReward" with 100 gives a CoinReward of 100, while
// "coinReward" gives null, so callers must check the result. The count is taken as it comes.
std::shared_ptr<BaseReward> BaseReward::Create(std::string_view rewardType, int count) {
    if (rewardType == "CoinReward")
        return std::make_shared<CoinReward>(count);
    if (rewardType == "FeatherReward")
        return std::make_shared<FeatherReward>(count);
    if (rewardType == "CarpetReward")
        return std::make_shared<CarpetReward>(count);
    if (rewardType == "HeadStartReward")
        return std::make_shared<HeadStartReward>(count);
    return nullptr;
}

void CoinReward::Reward() const {
    engine::AddSaturating(UserDetail::Profile().coinCount, RewardCount);
}

void FeatherReward::Reward() const {
    engine::AddSaturating(UserDetail::Profile().FeatherCount, RewardCount);
}

void CarpetReward::Reward() const {
    engine::AddSaturating(UserDetail::Profile().carpetCount, RewardCount);
}

void HeadStartReward::Reward() const {
    engine::AddSaturating(UserDetail::Profile().headStartCount, RewardCount);
}

} // namespace game
