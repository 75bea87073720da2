/*
 * Carries the race's record between the local file, the manager's `eventDetails` and the server.
 * Each request goes in two steps: the reply handlers are registered, then the module call is made.
 * A reply is written into `eventDetails` first and the caller's callback runs after it, so
 * callbacks can read the new state from there. Saving has no effect until `InitializeData` has
 * loaded the record.
 */
#include "game/meta/race/RunEventDataHandler.h"

#include "engine/saves/DataFolder.h"
#include "engine/scene/Binder.h"
#include "game/backend/modules/RunEventModule.h"
#include "game/backend/rest/AwaitReply.h"
#include "game/core/common/Log.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerController.h"
#include "game/meta/race/RunEventCanvasController.h"
#include "game/meta/race/RunEventManager.h"
#include "game/meta/race/RunEventPlayerStateController.h"
#include "game/services/analytics/AnalyticManager.h"

namespace game {

REGISTER_COMPONENT(RunEventDataHandler);

namespace {

void ReportMatch(const char* kind, int matchId) {
    AnalyticManager::ReportAction(kind, 1, matchId);
}

void LogFailure(BadRequestType code) {
    Log::Print("[RunEventManager] ::: {}", static_cast<int>(code));
}

} // namespace

// `isLoaded` is set after the load, which opens the way for `SaveProgress`. The player state comes
// last, when the record is in place.
void RunEventDataHandler::InitializeData() {
    Log::Print("[RunEvent] ::: {}", engine::DataFolder::Path("EventData.dat").parent_path().string());
    _runEventManager->eventDetails = RunEventDetails::Load();
    isLoaded = true;
    _runEventManager->PlayerStateController().InitializePlayerState();
}

void RunEventDataHandler::CheckPlayerMatched() {
    // The handlers are in place before the request goes out, so even an immediate reply finds
    // them.
    AwaitReply(RunEventModule::onPlayerMatchedSuccess, RunEventModule::onPlayerMatchedFailure,
               {this, &RunEventDataHandler::OnPlayerMatched}, {this, &RunEventDataHandler::OnNotMatched});
    RunEventModule::RunEventPlayerMatched();
}

void RunEventDataHandler::OnPlayerMatched(const RunEventPlayerMatched& reply) {
    _runEventManager->eventDetails.PlayerMatched(reply);
    // Without a configured event `Prizes` returns this same field, so the stored reward stays as
    // it was.
    _runEventManager->eventDetails.reward = _runEventManager->Prizes();
    ReportMatch(AnalyticParameterName::RacePlayerMatched, reply.match_id);
    // `PlayerMatched` does not touch `eventStatus`, so until these stats arrive the completed flag
    // that `AnnounceMatch` tests still belongs to the earlier record.
    FetchEventStats({this, &RunEventDataHandler::AnnounceMatch});
}

void RunEventDataHandler::OnNotMatched(const RunEventPlayerMatched& reply) {
    Log::Print("[RunEventDataHandler] ::: {} {}", reply.responseCode, reply.infoMessage);
    if (reply.Is(BadRequestType::RunEventEnded) && !reply.is_reward_claimed)
        RunEventModule::ClaimReward(reply.match_id);
    _runEventManager->DeactivateUI();
}

void RunEventDataHandler::AnnounceMatch() {
    RunEventManager& race = *_runEventManager;
    if (race.eventDetails.eventStatus.is_completed)
        return;
    race.StartTimer();
    // A score above 0 means that the player has already run in this race, so there is nothing to
    // announce. A score of 350 goes straight to `InProcess`; a score of 0 on the home screen opens
    // the pop-up.
    if (race.eventDetails.user.run_event_score > 0 || !RunEventManager::IsBetweenRuns()) {
        race.status = EventStatus::InProcess;
        return race.PlayerStateController().ShowInGame();
    }

    race.status = EventStatus::OpponentFoundYou;
    // The status is tested again because the race can end while the pop-up is open. An `End` set
    // by the race timer must not turn back into `InProcess`.
    const auto onClose = [&race] {
        if (race.status == EventStatus::OpponentFoundYou)
            race.status = EventStatus::InProcess;
        race.DeactivateUI();
    };
    race.CanvasController().ShowOpponentMatched({&race, onClose}, MatchedType::OpponentFound);
}

void RunEventDataHandler::MatchOpponent(int winDeclareTime, Action onSuccess, Action onFailure) {
    const auto onMatched = [=, this](const RunEventOpponentMatch& reply) {
        _runEventManager->eventDetails.FoundOpponent(reply);
        _runEventManager->eventDetails.reward = _runEventManager->Prizes();
        ReportMatch(AnalyticParameterName::RaceFoundMatch, reply.match_id);
        if (reply.is_opponant_bot)
            ReportMatch(AnalyticParameterName::RaceBotMatched, reply.match_id);
        // `onSuccess` waits for two replies, the match and then its stats. A refusal of either one
        // ends in `onFailure`.
        FetchEventStats(onSuccess, onFailure);
    };
    const auto onRefused = [onFailure](BadRequestType code) {
        LogFailure(code);
        onFailure();
    };
    AwaitReply(RunEventModule::onOpponentMatchSuccess, RunEventModule::onOpponentMatchFailure, {this, onMatched},
               {this, onRefused});
    RunEventModule::RunEventOpponentMatch(winDeclareTime);
}

void RunEventDataHandler::AwaitStats(Callback<const RunEventStats&> onApplied, Callback<BadRequestType> onFailure) {
    // The match id is taken at the time of asking. If match 12 was asked for and a reset has since
    // put 0 in the record, the reply is dropped and neither callback runs.
    const auto apply = [=, this, matchId = _runEventManager->eventDetails.matchId](const RunEventStats& reply) {
        if (_runEventManager->eventDetails.matchId != matchId)
            return;
        _runEventManager->eventDetails.UpdateStats(reply);
        onApplied(reply);
    };
    AwaitReply(RunEventModule::onStatsSuccess, RunEventModule::onStatsFailure, {this, apply}, onFailure);
}

void RunEventDataHandler::FetchEventStats(Action onSuccess, Action onFailure) {
    // Runs after the merge, which keeps the higher score while the race is open. With 900 here and
    // 700 in the reply, the 900 is sent. In a completed race the reply's score has replaced the
    // local one, so the two are equal and nothing is sent.
    const auto onApplied = [=, this](const RunEventStats& reply) {
        // The best run was made offline.
        if (_runEventManager->eventDetails.user.run_event_score > reply.user.run_event_score)
            UpdateStats();
        onSuccess();
    };
    const auto onRefused = [onFailure](BadRequestType code) {
        LogFailure(code);
        onFailure();
    };
    AwaitStats({this, onApplied}, {this, onRefused});
    RunEventModule::RunEventStats(_runEventManager->eventDetails.matchId);
}

void RunEventDataHandler::UpdateStats(Action onSuccess, Action onFailure) {
    // Without a match from the server there is no score to send. This counts as success, so that
    // callers such as `Activate` still go on.
    if (_runEventManager->eventDetails.isNewObject)
        return onSuccess();
    const auto onApplied = [=, this](const RunEventStats& reply) {
        if (reply.event_status.is_completed)
            _runEventManager->status = EventStatus::End;
        onSuccess();
    };
    AwaitStats({this, onApplied},
               {this, [=, this](BadRequestType code) { OnUpdateRefused(code, onSuccess, onFailure); }});
    RunEventModule::RunEventUpdateStats(_runEventManager->eventDetails);
}

// A race that has ended is no failure yet: its final stats are fetched with the caller's own
// callbacks. A match unknown to the server is forgotten here. After other codes the score stays in
// the record, and a later fetch can send it.
void RunEventDataHandler::OnUpdateRefused(BadRequestType code, Action onSuccess, Action onFailure) {
    Log::Print("[RunEventDataHandler] ::: {}", static_cast<int>(code));
    if (code == BadRequestType::RunEventEnded) {
        _runEventManager->status = EventStatus::End;
        return FetchEventStats(onSuccess, onFailure);
    }
    if (code == BadRequestType::NoSuchMatch)
        _runEventManager->ResetRace();
    onFailure();
}

void RunEventDataHandler::SaveProgress() {
    if (!isLoaded || !_runEventManager)
        return;
    _runEventManager->eventDetails.lastExitTime = engine::WallClock::Now();
    RunEventDetails::SaveLocal(_runEventManager->eventDetails);
}

void RunEventDataHandler::SaveAndUpdateProgress() {
    int& score = _runEventManager->eventDetails.user.run_event_score;
    const int distance = GameController::Runner()->DistanceTravelled();
    // `score` refers into the record, so the comparison must come before the assignment. With 500
    // stored, a run of 620 is a new best and is sent; a run of 400 leaves 500 and just fetches.
    const bool isBest = distance > score;
    score = std::max(score, distance);
    SaveProgress();
    if (isBest && _runEventManager->status == EventStatus::InProcess)
        UpdateStats();
    else
        FetchEventStats();
}

void RunEventDataHandler::OnApplicationPause(bool paused) {
    // The system may end an app in the background without `OnDestroy`, so the record is written on
    // the way out.
    if (paused)
        SaveProgress();
}

} // namespace game
