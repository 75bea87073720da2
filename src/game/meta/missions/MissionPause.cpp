#include "game/meta/missions/MissionPause.h"

#include "engine/ui/Widgets.h"
#include "game/meta/goals/BaseMissionAndChallengeManager.h"
#include "game/meta/missions/MissionManager.h"
#include "game/meta/missions/MissionUI.h"
#include "game/meta/missions/MissionsSet.h"

namespace game {

REGISTER_COMPONENT(MissionPause);

namespace {

/// What the missions screen says in place of a set.
const char* NoSetMessage() {
    if (!BaseMissionAndChallengeManager::IsSignedIn())
        return "GOALS_SIGN_IN";
    return MissionManager::GetInstance()->IsListEmpty() ? "LIST_EMPTY" : "MISSION_LOADING";
}

} // namespace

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
    // Before a sign-in no set is coming, nor after the server has said that it has none.
    messageTxt->SetKey(NoSetMessage());
    missionCompleteTint->SetActive(true);
}

void MissionPause::ShowOnMissionSetComplete() {
    messageTxt->SetKey("CLAIM_REWARD_FROM_MISSION");
    missionCompleteTint->SetActive(MissionManager::GetInstance()->CurrentMission()->CheckMissionSetComplete());
}

} // namespace game
