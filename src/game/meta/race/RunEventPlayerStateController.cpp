/*
 * Turns the race record held by the manager into a status, a message or a marker on the track. A
 * loaded record first gets its status; later checks branch on the server's reason and end in a
 * message, the winner or a closed UI. The last compared score is kept in the record, so a repeated
 * check can stay silent. During a run two routines work on the road's curve: one waits for the
 * runner to pass the marker, the other eases the curve towards its target.
 */
#include "game/meta/race/RunEventPlayerStateController.h"

#include "engine/scene/Binder.h"
#include "game/core/camera/WorldCurver.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerController.h"
#include "game/meta/race/RunEventCanvasController.h"
#include "game/meta/race/RunEventDataHandler.h"
#include "game/meta/race/RunEventManager.h"
#include "game/meta/race/RunEventMessageController.h"
#include "game/ui/popups/InternetConnection.h"

namespace game {

REGISTER_COMPONENT(RunEventPlayerStateController);

namespace {

/// The server's `reason_id`.
enum class Reason { Running, NotPlayed, Overtaken, Ended };

/// The marker's place for a score of 0.
constexpr Vec3 MARKER_OFFSET{0.5f, 3.69f, 5};

// The road straightens while the marker is ahead, so that it shows from afar.
constexpr float FLAT_CURVE = 0.0001f;
constexpr float CURVE_AFTER_MARKER = 0.006f;
// Easing only creeps towards its target and may never equal it, so this margin is what lets the
// routine end.
constexpr float CURVE_TOLERANCE = 0.000001f;
constexpr float BEND_SECONDS = 10;

} // namespace

void RunEventPlayerStateController::OnCreate() {
    _cameraWorldCurve = engine::FindComponent<WorldCurver>();
}

void RunEventPlayerStateController::InitializePlayerState() {
    RunEventDetails& details = _runEventManager->eventDetails;
    if (!details.isMatched)
        return;
    // Used offline only, where the absence is taken off the stored time and stops at zero: 3600
    // seconds left after 4000 away give 0, not -400.
    const double secondsAway = (engine::WallClock::Now() - details.lastExitTime).TotalSeconds();
    if (InternetConnection::IsAvailable())
        _runEventManager->DataController().FetchEventStats();
    else
        details.remainingTime = std::max(details.remainingTime - secondsAway, 0.0);
    // Nothing is awaited here: the status follows the record as it stands when the branch above is
    // done.
    _runEventManager->status = details.IsOver() ? EventStatus::End : EventStatus::InProcess;
}

void RunEventPlayerStateController::CheckState() {
    // The order of `Reason` is the number on the wire, so 1 means `NotPlayed`; reordering the enum
    // would misroute replies.
    switch (static_cast<Reason>(_runEventManager->eventDetails.eventStatus.reason_id)) {
        case Reason::Running:
        case Reason::Overtaken: return CompareScores();
        case Reason::NotPlayed: return CheckPlayedInTime();
        case Reason::Ended: return _runEventManager->ShowWinner();
    }
    // A reason from a newer server must not hold up "play again".
    _runEventManager->DeactivateUI();
}

void RunEventPlayerStateController::CheckPlayedInTime() {
    _runEventManager->status = EventStatus::End;
    if (_runEventManager->eventDetails.IsUserWinner())
        _runEventManager->ShowWinner();
    else
        _runEventManager->MessageController().ShowMessage(MessageType::Warning);
}

void RunEventPlayerStateController::CompareScores() {
    RunEventManager& race = *_runEventManager;
    RunEventDetails& details = race.eventDetails;
    const Action deactivate{&race, &RunEventManager::DeactivateUI};
    if (details.IsOver())
        return details.lastWinnerShown ? deactivate() : race.ShowWinner();

    const int own = details.user.run_event_score, opponent = details.opponent.run_event_score;
    const bool isNewScore = own != details.lastCompareScore;
    // With 500 against 400 and 300 compared last, the lead is news and 500 is stored; the next
    // check finds 500 again and just closes the UI. A tie also ends there.
    if (own > opponent && isNewScore) {
        details.lastCompareScore = own;
        if (GameController::IsInState(GameState::GameOver))
            race.MessageController().ShowMessage(MessageType::HighScoreCreated, deactivate);
    } else if (own < opponent && (isNewScore || _newLaunch)) {
        // Cleared only here, so a launch that begins with the player ahead still has its one
        // reminder left.
        _newLaunch = false;
        details.lastCompareScore = own;
        race.MessageController().ShowMessage(MessageType::HighScoreBroke, deactivate);
    } else {
        deactivate();
    }
}

// Not a pure query: a true result also records the opponent's score as shown. A tie counts as not
// led.
bool RunEventPlayerStateController::CanShowHighScore() {
    RunEventDetails& details = _runEventManager->eventDetails;
    if (details.opponent.run_event_score <= details.user.run_event_score)
        return false;
    details.lasShownHighScore = details.opponent.run_event_score;
    return true;
}

void RunEventPlayerStateController::ShowInGame() {
    if (!CanShowHighScore())
        return;
    SetCameraCurve(FLAT_CURVE);
    // One point is one unit of track: a score of 1200 puts the marker at z = 1205.
    const Vec3 place = MARKER_OFFSET + Vec3(0, 0, _runEventManager->eventDetails.opponent.run_event_score);
    _runEventManager->CanvasController().ShowInGameCanvas(place);
    // A watcher left from an earlier marker would bend the road at the wrong place.
    watching.Stop();
    watching = StartRoutine(WatchMarker(place.z));
}

void RunEventPlayerStateController::OnGameOver() {
    _runEventManager->CanvasController().CloseInGameCanvas();
}

// Only one bend may run, or two would pull the same value towards different targets. The watcher
// has its own handle, so it can call this without stopping itself.
void RunEventPlayerStateController::SetCameraCurve(float strength) {
    bending.Stop();
    bending = StartRoutine(Bend(strength));
}

Routine RunEventPlayerStateController::Bend(float strength) {
    while (std::abs(_cameraWorldCurve->curveStrength - strength) > CURVE_TOLERANCE) {
        float& current = _cameraWorldCurve->curveStrength;
        // Closes a share of the remaining gap, so 10 seconds is a pace and not the full duration:
        // a frame of 0.02 s covers 0.2% of what is left.
        current += (strength - current) * engine::Clamp01(Time::Delta() / BEND_SECONDS);
        co_await engine::NextFrame();
    }
}

Routine RunEventPlayerStateController::WatchMarker(float markerZ) {
    if (!GameController::IsInState(GameState::Playing))
        co_return;
    const Ref<PlayerController> runner = GameController::Runner();
    // The reference is tested every frame because the runner may vanish during the wait; the curve
    // then returns as well.
    while (runner && runner->Position().z <= markerZ)
        co_await engine::NextFrame();
    SetCameraCurve(CURVE_AFTER_MARKER);
}

} // namespace game
