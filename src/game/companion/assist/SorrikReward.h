#pragma once

#include "engine/ui/Sprite.h"
#include "game/ui/framework/ScreenBase.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace game {

struct SorrikRcData;
struct SorrikRewardInfo;

/// The Sorrik's gift after a lost run in which he has helped.
class SorrikReward : public ScreenBase {
public:
    enum class SorrikRewardType { Coins, HeadStart, Feathers, Carpet };

    /// Draws the reward. `onComplete` runs once it is collected, or at once when its table is missing.
    void Initialize(Action onComplete, const SorrikRcData& sorrikRcData);
    void OnCollect();
    /// Collects too: the game over waits for it.
    void OnBackKeyPressed() override;

    // Of the latest showing.
    int ItemCount() const { return _itemCount; }
    SorrikRewardType RewardType() const { return _rewardType; }

private:
    void Bind(Binder& scene) override;
    void InitializeItemCount();
    /// False without a table for the type drawn.
    bool ChooseReward(const SorrikRewardInfo& tables);

    Ref<engine::ui::Text> coinCountText, carpetCountText, featherCountText, rewardCount;
    Ref<engine::ui::Image> rewardIcon;
    std::vector<engine::ui::Sprite> rewardSprites;
    SorrikRewardType _rewardType = SorrikRewardType::Coins;
    int _itemCount = 0;
    bool isDue = false;
    Action _onComplete;
};

} // namespace game
