#pragma once

#include <memory>
#include <string_view>

namespace game {

/// An amount of something that can be credited to the player.
class BaseReward {
public:
    explicit BaseReward(int count) : RewardCount(count) {}
    virtual ~BaseReward() = default;

    /// By the class name that the server uses; empty for an unknown one.
    static std::shared_ptr<BaseReward> Create(std::string_view rewardType, int count);

    /// Changes the profile in memory, and tells nobody.
    virtual void Reward() const = 0;

    const int RewardCount;
};

struct CoinReward final : BaseReward {
    using BaseReward::BaseReward;
    void Reward() const override;
};

struct FeatherReward final : BaseReward {
    using BaseReward::BaseReward;
    void Reward() const override;
};

struct CarpetReward final : BaseReward {
    using BaseReward::BaseReward;
    void Reward() const override;
};

struct HeadStartReward final : BaseReward {
    using BaseReward::BaseReward;
    void Reward() const override;
};

} // namespace game
