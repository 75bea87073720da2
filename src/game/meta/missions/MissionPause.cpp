#include "game/meta/missions/MissionPause.h"

#include "engine/ui/Widgets.h"
#include "game/meta/goals/BaseMissionAndChallengeManager.h"
#include "game/meta/missions/MissionManager.h"
#include "game/meta/missions/MissionUI.h"
#include "game/meta/missions/MissionsSet.h"

namespace game {

REGISTER_COMPONENT(MissionPause);

void MissionPause::Bind(Binder& scene) {
    scene.Field("missionUis", missionUis);
    scene.Field("missionCompleteTint", missionCompleteTint);
    scene.Field("messageTxt", messageTxt);
}

void MissionPause::Initialize() {
    MissionsSet* set = MissionManager::GetInstance()->CurrentMission();
    MissionUI::ShowSet(missionUis, set, {this, &MissionPause::ShowOnMissionSetComplete});
    if (set)
        ShowOnMissionSetComplete();
    else
        ShowMissionComingMessage();
}

void MissionPause::ShowMissionComingMessage() {
    // Before a sign-in no set is coming: the panel says what the missions screen says.
    messageTxt->SetKey(BaseMissionAndChallengeManager::IsSignedIn() ? "MISSION_LOADING" : "GOALS_SIGN_IN");
    missionCompleteTint->SetActive(true);
}

void MissionPause::ShowOnMissionSetComplete() {
    messageTxt->SetKey("CLAIM_REWARD_FROM_MISSION");
    missionCompleteTint->SetActive(MissionManager::GetInstance()->CurrentMission()->CheckMissionSetComplete());
}

} // namespace game
