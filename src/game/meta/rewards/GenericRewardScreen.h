#pragma once

#include "game/meta/rewards/BaseReward.h"
#include "game/ui/framework/ScreenBase.h"

#include <deque>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace game {

/// Shows a reward, or several in turn, and credits each when it is collected. The back key credits nothing.
/// `ScreenFactory::Instance()->Activate<GenericRewardScreen>()->Initialize(std::make_shared<CoinReward>(100), done)`.
class GenericRewardScreen : public ScreenBase {
public:
    using Rewards = std::deque<std::shared_ptr<BaseReward>>;

    /// `onComplete` runs after the credit, while the screen is still open.
    void Initialize(std::shared_ptr<BaseReward> reward, Action onComplete);
    /// `onComplete` runs once the last is credited and the screen has closed. Throws on an empty queue.
    void InitializeQueue(Rewards rewardQueue, Action onComplete);

    void TestMethod();
    void TestMethodQueue();

private:
    void Bind(Binder& scene) override;
    void OnDisable() override;

    void SetUp();
    void OnCollect();
    void OnRewardFromQueueCollect();

    Ref<engine::ui::Image> rewardIcon;
    Ref<engine::ui::Text> count;

    /// The first is the one on show.
    Rewards waiting;
    bool isQueue = false;
    Action whenCollected;
};

} // namespace game
