/*
 * Shows the current set and lets the player claim its reward. Enable connects the tab to the
 * manager, which runs Initialize again when a new set arrives. A claim goes through the reward
 * screen to OnRewardCollected, which marks the set and asks for the next.
 */
#include "game/meta/missions/MissionTab.h"

#include "game/backend/profile/UserDetail.h"
#include "game/core/common/Log.h"
#include "game/meta/goals/MissionAndChallengeScreen.h"
#include "game/meta/missions/MissionManager.h"
#include "game/meta/missions/MissionUI.h"
#include "game/meta/missions/MissionsSet.h"
#include "game/meta/rewards/GenericRewardScreen.h"
#include "game/meta/rewards/RewardIconSO.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/text/Counts.h"

namespace game {

REGISTER_COMPONENT(MissionTab);

void MissionTab::Bind(Binder& scene) {
    BaseTab::Bind(scene);
    scene.Field("missionsUI", missionsUI);
    rewardBtn = engine::ui::BindClick(scene, "rewardBtn", {this, &MissionTab::OnRewardClick});
    scene.Field("rewardIcon", rewardIcon);
    scene.Field("missionReward", missionReward);
    scene.Field("subMissionCompleteStatusTxt", subMissionCompleteStatusTxt);
}

void MissionTab::Enable(MissionAndChallengeScreen& parent) {
    GetObject().SetActive(true);
    manager = parent.missionManager;
    if (!manager)
        return ShowContent(false, nullptr);
    // Connected before the fetch, so that a set which comes from it finds the tab listening.
    manager->onComplete = {this, &MissionTab::Initialize};
    // A claimed set that is still current means its successor has not arrived, so it is asked for
    // again.
    if (const MissionsSet* set = manager->CurrentMission(); !set || set->IsRewarded())
        manager->Fetch();
    Initialize();
}

void MissionTab::Initialize() {
    MissionsSet* set = manager->CurrentMission();
    ShowContent(set != nullptr, manager.Get());
    if (!set)
        return;
    MissionUI::ShowSet(missionsUI, set, {this, &MissionTab::ShowRewardAndMissionCompletionState});
    // Must follow ShowSet, which writes the task's own number into the same text.
    missionsUI.front()->SetMissionId(set->id);
    Log::Print("[MissionReward] ::: {}", set->reward.ToString());
    ShowRewardAndMissionCompletionState();
}

void MissionTab::ShowRewardAndMissionCompletionState() {
    const MissionsSet& set = *manager->CurrentMission();
    subMissionCompleteStatusTxt->SetText(ProgressText(set.TotalSubMissionsCompleted(), set.TotalSubMissions()));
    missionReward->SetText(CountText(set.reward.rewardCount));
    rewardIcon->SetSprite(RewardIconSO::Instance().GetRewardSpriteType(set.reward.GetObject().get()));
    // A reward waiting in the queue keeps the button usable even when the set is unfinished or
    // already claimed.
    rewardBtn->SetInteractable((set.IsCompleted() && !set.IsRewarded()) || !manager->RewardQueue.empty());
}

void MissionTab::OnRewardClick() {
    ScreenFactory::Instance()->Activate<GenericRewardScreen>()->Initialize(
        manager->CurrentMission()->reward.GetObject(), {this, &MissionTab::OnRewardCollected});
}

void MissionTab::OnRewardCollected() {
    UserDetail::GetInstance()->Save();
    // Marked before CheckMissionState, since UpdateMission holds back a finished set without the
    // mark and no new one would come.
    manager->CurrentMission()->MakeRewarded();
    ShowRewardAndMissionCompletionState();
    manager->CheckMissionState({this, &MissionTab::Initialize});
}

} // namespace game
