/*
 * Keeps one mission set in play: it is read from disk or asked of the server, reported as it
 * progresses, and replaced once its reward is claimed. A finished task arrives in
 * OnMissionComplete and goes on to UpdateMission, which posts the set. The reply to a claimed set
 * leads to GetMission, and OnMissionList then installs and saves the next one.
 */
#include "game/meta/missions/MissionManager.h"

#include "game/backend/modules/MissionModule.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/meta/goals/MissionAndChallengeScreen.h"
#include "game/meta/missions/BaseMission.h"
#include "game/meta/missions/MissionsSet.h"
#include "game/ui/popups/ToastMessageController.h"
#include "game/ui/text/Localizer.h"

namespace game {

REGISTER_COMPONENT(MissionManager);

namespace {

constexpr char OWNER_KEY[] = "MissionOwner";

void LogFailure(const MissionResponse& reply) {
    Log::Print("[MissionManager] ::: request failed with code {}", reply.responseCode);
}

} // namespace

void MissionManager::Fetch() {
    if (IsSignedIn())
        LoadData();
}

void MissionManager::LoadData() {
    if (UserDetail::Profile().userId == 0)
        return;
    IsFirstTimeFetched = true;
    // Cleared before anything is read, or the other player's set would be loaded and reported
    // under this account.
    if (IsAnotherPlayersFile(OWNER_KEY)) {
        current.reset();
        MissionsSet::Forget();
    }
    if (!current)
        if (const std::optional<MissionsSet> stored = MissionsSet::ReadFromDisk())
            MakeCurrent(*stored);
    if (current)
        UpdateMission();
    else
        GetMission();
}

void MissionManager::SaveData() const {
    if (current)
        current->WriteToDisk();
}

void MissionManager::OnApplicationPause(bool paused) {
    // A phone may end a paused game without another word.
    if (paused)
        SaveData();
}

void MissionManager::UpdateMission() {
    if (!current)
        return;
    SaveOutsideRuns({this, &MissionManager::SaveData});
    const bool isClaimed = current->IsRewarded();
    // With all tasks done and no claim mark, nothing is posted. The claim comes back here through
    // CheckMissionState, and then the set goes out.
    if (current->IsCompleted() && !isClaimed)
        return;
    // Only the report of the claimed set moves the server on, not an earlier one that is answered late.
    const auto onReported = [this, isClaimed](const MissionResponse&) {
        // The set is looked up when the reply arrives, so an unfinished one that has replaced the
        // claimed set by then causes no second fetch.
        if (current->CheckMissionSetComplete() && isClaimed)
            GetMission();
    };
    MissionModule::CreateMissionUpdateRequest(SetMissionUpdate::GetResponseData(*current))
        .OnSuccess({this, onReported})
        .OnFailure(&LogFailure)
        .RequestPost();
}

void MissionManager::CheckMissionState(Action whenFetched) {
    // Stored before the update, because the chain of replies ends in OnMissionList, which runs it.
    // It is kept afterwards, and so runs for later sets too.
    onComplete = std::move(whenFetched);
    UpdateMission();
}

void MissionManager::GetMission() {
    NoteListAsked();
    MissionModule::CreateMissionListRequest()
        .OnSuccess({this, &MissionManager::OnMissionList})
        .OnFailure({this,
                    [this](const MissionResponse& reply) {
                        NoteListAnswered(false);
                        LogFailure(reply);
                    }})
        .RequestPost();
}

void MissionManager::OnMissionList(const MissionResponse& reply) {
    // The server has no set to deal: the screen says so, and asks again only when it opens again.
    if (reply.missionsSet.empty())
        return NoteListEmpty();
    NoteListAnswered(true);
    // A list that comes late must not replace a set that is still being played or waits for its
    // claim.
    if (current && !current->IsRewarded())
        return;
    // Checked before the swap, so a set that cannot be played leaves the current one where it is.
    if (const std::string defect = reply.missionsSet.front().FindDefect(); !defect.empty())
        return Log::PrintWarning("The server's mission set is of no use: {}", defect);
    MakeCurrent(reply.missionsSet.front());
    SaveData();
    // The mark holds only an id. Left in place, it would make a set dealt again under that id
    // count as claimed as soon as it was finished.
    MissionsSet::ForgetRewarded();
    onComplete();
}

void MissionManager::MakeCurrent(const MissionsSet& set) {
    // The tasks of the old set stop listening as they go with it.
    current = std::make_shared<MissionsSet>(set);
    current->Initialize(*this);
    ListenToGameOver();
}

void MissionManager::OnMissionComplete(IMission& mission) {
    if (!current)
        return;
    // Asked even if no toast follows, since it also refreshes the status that UpdateMission may
    // send.
    const bool isSetComplete = current->CheckMissionSetComplete();
    if (!mission.ToastMessageShown) {
        mission.MakeToastMessageShown();
        ShowSubMissionToastMessage(mission);
    }
    if (isSetComplete) {
        EventConstants::MissionComplete.Broadcast();
        ShowMissionCompleteToastMessage();
    }
    UpdateMission();
}

void MissionManager::ShowSubMissionToastMessage(const IMission& mission) const {
    ToastMessageController::Instance()->ShowMissionAndChallengeMessage(
        Localizer::Format("MISSION_TASK_COMPLETE", mission.Id()));
}

void MissionManager::ShowMissionCompleteToastMessage() const {
    ToastMessageController::Instance()->ShowMissionAndChallengeMessage(
        Localizer::Format("MISSION_SET_COMPLETE", current->id));
}

void MissionManager::OnCtaButtonPressed() {
    BaseMissionAndChallengeManager::OnCtaButtonPressed();
    if (Panel)
        Panel->Initialize(*this);
}

} // namespace game
