#include "game/meta/challenges/ChallengeUI.h"

#include "engine/ui/Widgets.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/common/Log.h"
#include "game/meta/challenges/BaseChallenge.h"
#include "game/meta/challenges/ChallengeManager.h"
#include "game/meta/rewards/GenericRewardScreen.h"
#include "game/meta/rewards/RewardIconSO.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/text/Counts.h"

namespace game {

REGISTER_COMPONENT(ChallengeUI);

void ChallengeUI::Bind(Binder& scene) {
    scene.Field("title", title);
    scene.Field("description", description);
    progress.Bind(scene);
    scene.Field("rewardRoot", rewardRoot);
    scene.Field("rewardIcon", rewardIcon);
    scene.Field("rewardCount", rewardCount);
    claimRewardBtn = engine::ui::BindClick(scene, "claimRewardBtn", {this, &ChallengeUI::OnRewardClick})->GetObject();
    scene.Field("completedTxt", completedTxt);
}

void ChallengeUI::Initialize(IChallenge& shown) {
    challenge = shown;
    SetUp();
}

void ChallengeUI::SetUp() {
    title->SetText(challenge->Title());
    description->SetText(challenge->Description());
    progress.Show(*challenge);
    SetRewardData();
    const bool isComplete = challenge->IsComplete();
    Log::Print("[ChallengeUI] ::: {}::{}::{}", challenge->Title(), TrueOrFalse(isComplete),
               TrueOrFalse(challenge->Rewarded()));
    rewardRoot->SetActive(!isComplete);
    claimRewardBtn->SetActive(isComplete && !challenge->Rewarded());
    completedTxt->SetActive(isComplete && challenge->Rewarded());
}

void ChallengeUI::SetRewardData() {
    const std::shared_ptr<BaseReward> reward = challenge->GetReward();
    rewardCount->SetText(CountText(reward->RewardCount));
    rewardIcon->SetSprite(RewardIconSO::Instance().GetRewardSpriteType(reward.get()));
}

void ChallengeUI::OnRewardClick() {
    ScreenFactory::Instance()->Activate<GenericRewardScreen>()->Initialize(challenge->GetReward(),
                                                                           {this, &ChallengeUI::OnRewardCollected});
}

void ChallengeUI::OnRewardCollected() {
    UserDetail::GetInstance()->Save();
    challenge->MakeRewarded();
    SetUp();
    ChallengeManager::onUpdate.Raise();
}

} // namespace game
