/*
 * Keeps the player's challenges in memory and in a file, and reports their state to the server.
 * SetUpData is the way in: it drops a list that belongs to another player, loads the stored one,
 * and asks the server only when there is none. Once there is a list, its playable challenges are
 * activated and count straight into the records. The file is written when the app pauses, when the
 * manager is destroyed, after a claimed reward and through UpdateChallengeToServer.
 */
#include "game/meta/challenges/ChallengeManager.h"

#include "engine/saves/DataFolder.h"
#include "engine/storage/Files.h"
#include "game/backend/modules/ChallengeModule.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/common/Log.h"
#include "game/meta/challenges/BaseChallenge.h"
#include "game/meta/goals/MissionAndChallengeScreen.h"

namespace game {

REGISTER_COMPONENT(ChallengeManager);

namespace {

constexpr char FILE_NAME[] = "Challenge";
constexpr char OWNER_KEY[] = "ChallengeOwner";

void LogFailure(const ChallengeResponse& reply) {
    Log::Print("[ChallengeManager] ::: request failed with code {}", reply.responseCode);
}

} // namespace

void ChallengeManager::OnStart() {
    onUpdate.Add({this, &ChallengeManager::SaveToDisk});
    SetUpData();
}

void ChallengeManager::OnApplicationPause(bool paused) {
    if (paused)
        SaveToDisk();
}

// The pointers lead to tasks owned by the records, so they are good only as long as the list
// itself is.
std::vector<Ref<IChallenge>> ChallengeManager::PlayableChallenges() const {
    std::vector<Ref<IChallenge>> playable;
    if (challenges)
        for (Challenge& record : challenges->challengesSet)
            if (IChallenge* challenge = record.GetObject())
                playable.emplace_back(challenge);
    return playable;
}

void ChallengeManager::Fetch() {
    if (IsSignedIn())
        SetUpData();
}

void ChallengeManager::SetUpData() {
    // No user id means no player to load for, so nothing is read, removed or requested.
    if (UserDetail::Profile().userId == 0)
        return;
    IsFirstTimeFetched = true;
    if (IsAnotherPlayersFile(OWNER_KEY)) {
        // Both copies have to go: LoadData is content with a list in memory, and would otherwise
        // read the file back in.
        challenges.reset();
        engine::RemoveFile(engine::DataFolder::Path(FILE_NAME));
    }
    if (!LoadData())
        return RequestChallengeList();
    InitializeChallenge();
    UpdateChallengeToServer();
}

bool ChallengeManager::LoadData() {
    if (challenges)
        return true;
    const auto stored = engine::LoadJsonFile<UpdateChallengeList>(engine::DataFolder::Path(FILE_NAME));
    // Copied before any record has built its task. A task refers to its own record, so copying
    // later would leave it counting into the old one. An empty stored list counts as none and
    // leads to a new request.
    if (stored && !stored->challengesSet.empty())
        challenges = std::make_shared<UpdateChallengeList>(*stored);
    return challenges != nullptr;
}

void ChallengeManager::RequestChallengeList() {
    NoteListAsked();
    ChallengeModule::CreateChallengeListRequest()
        .OnSuccess({this, &ChallengeManager::OnChallengeList})
        .OnFailure({this,
                    [this](const ChallengeResponse& reply) {
                        NoteListAnswered(false);
                        LogFailure(reply);
                    }})
        .RequestPost();
}

void ChallengeManager::OnChallengeList(const ChallengeResponse& reply) {
    // A list is kept for good, so neither an empty one nor a second answer may take the place.
    if (reply.challengesSet.empty())
        return NoteListEmpty();
    NoteListAnswered(true);
    // Replacing the list here would destroy the records that the active challenges are counting
    // into.
    if (challenges)
        return;
    challenges = std::make_shared<UpdateChallengeList>(UpdateChallengeList{reply.challengesSet});
    InitializeChallenge();
    // Comes last, so that listeners find the challenges already activated.
    onFetched();
}

void ChallengeManager::InitializeChallenge() {
    const std::vector<Ref<IChallenge>> playable = PlayableChallenges();
    for (const Ref<IChallenge>& challenge : playable)
        challenge->Activate(*this);
    ListenToGameOver();
    // A list of kinds that this game does not know is kept, and leaves nothing to show.
    if (playable.empty())
        NoteListEmpty();
}

// Sends the whole list, not only what changed, so a failed request is just logged and the next
// update carries the same progress again.
void ChallengeManager::UpdateChallengeToServer() {
    if (!challenges)
        return;
    SaveOutsideRuns({this, &ChallengeManager::SaveToDisk});
    ChallengeModule::CreateChallengeUpdateRequest(*challenges)
        .OnSuccess([](const ChallengeResponse&) { Log::Print("[ChallengeManager] ::: Updated challenges"); })
        .OnFailure(&LogFailure)
        .RequestPost();
}

void ChallengeManager::SaveToDisk() const {
    if (challenges)
        engine::SaveJsonFile(engine::DataFolder::Path(FILE_NAME), *challenges);
}

void ChallengeManager::OnCtaButtonPressed() {
    BaseMissionAndChallengeManager::OnCtaButtonPressed();
    if (Panel)
        Panel->Initialize(*this);
}

} // namespace game
