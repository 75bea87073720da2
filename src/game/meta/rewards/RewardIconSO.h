#pragma once

#include <string>

namespace engine {
class JsonFields;
}

namespace game {

class BaseReward;

/// The sprite of each kind of reward.
struct RewardIconSO {
    std::string feathers, coins, carpets, headStart;

    static const RewardIconSO& Instance();

    /// Empty for no reward, or for one of another kind.
    std::string GetRewardSpriteType(const BaseReward* reward) const;
    void Fields(engine::JsonFields& f);
};

} // namespace game
