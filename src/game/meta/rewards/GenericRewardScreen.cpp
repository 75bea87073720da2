/*
 * Shows rewards one at a time and credits the one on show when it is collected. Initialize and
 * InitializeQueue both fill waiting and whenCollected, then SetUp displays the front entry;
 * isQueue decides which collect handler runs. Activate the screen before initializing it, since
 * OnDisable wipes both fields.
 */
#include "game/meta/rewards/GenericRewardScreen.h"

#include "engine/ui/Widgets.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/flow/EventConstants.h"
#include "game/meta/rewards/RewardIconSO.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/text/Counts.h"

namespace game {

REGISTER_COMPONENT(GenericRewardScreen);

void GenericRewardScreen::Bind(Binder& scene) {
    ScreenBase::Bind(scene);
    scene.Field("rewardIcon", rewardIcon);
    scene.Field("count", count);
    // The mode is read at the click and not at binding time, so one button serves both.
    engine::ui::BindClick(scene, "collectBtn", {this, [this] { isQueue ? OnRewardFromQueueCollect() : OnCollect(); }});
}

void GenericRewardScreen::OnDisable() {
    waiting.clear();
    whenCollected = {};
}

void GenericRewardScreen::Initialize(std::shared_ptr<BaseReward> reward, Action onComplete) {
    waiting = {std::move(reward)};
    isQueue = false;
    whenCollected = std::move(onComplete);
    SetUp();
}

void GenericRewardScreen::InitializeQueue(Rewards rewardQueue, Action onComplete) {
    if (rewardQueue.empty()) {
        // Closed before the throw, so that the caller isn't left with an open screen and nothing
        // on it.
        ScreenFactory::Instance()->Deactivate(*this);
        throw std::invalid_argument("rewardQueue: queue container is empty and trying to give reward.");
    }
    waiting = std::move(rewardQueue);
    isQueue = true;
    whenCollected = std::move(onComplete);
    SetUp();
}

void GenericRewardScreen::SetUp() {
    // Needs a non-empty queue whose front isn't null.
    const BaseReward& reward = *waiting.front();
    AudioManager::Play(&AudioManager::rewardCollect);
    // With no icon for this kind of reward, the previous sprite stays.
    if (const std::string icon = RewardIconSO::Instance().GetRewardSpriteType(&reward); !icon.empty())
        rewardIcon->SetSprite(icon);
    count->SetText(CountText(reward.RewardCount));
}

void GenericRewardScreen::OnCollect() {
    if (!waiting.empty())
        waiting.front()->Reward();
    whenCollected();
    EventConstants::ItemsModified.Broadcast();
    ScreenFactory::Instance()->Deactivate(*this);
}

void GenericRewardScreen::OnRewardFromQueueCollect() {
    if (!waiting.empty()) {
        waiting.front()->Reward();
        // Removed before SetUp, which shows the new front: of four rewards, the first three clicks
        // each bring up the next and the fourth closes the screen.
        waiting.pop_front();
        EventConstants::ItemsModified.Broadcast();
    }
    if (!waiting.empty())
        return SetUp();
    // Deactivating can run OnDisable, which empties whenCollected, so the callback is copied
    // first.
    const Action onComplete = whenCollected;
    ScreenFactory::Instance()->Deactivate(*this);
    onComplete();
}

void GenericRewardScreen::TestMethod() {
    ScreenFactory::Instance()->Activate(*this);
    Initialize(std::make_shared<FeatherReward>(10), {});
}

void GenericRewardScreen::TestMethodQueue() {
    ScreenFactory::Instance()->Activate(*this);
    InitializeQueue({std::make_shared<FeatherReward>(1), std::make_shared<CoinReward>(100),
                     std::make_shared<CarpetReward>(100), std::make_shared<HeadStartReward>(100)},
                    {});
}

} // namespace game
