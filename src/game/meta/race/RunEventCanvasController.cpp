/*
 * Creates the race event's panels under this object and decides what happens when they close. The
 * two methods that open the event panel run the caller's action at once if it does not exist, so
 * the flow goes on without it. The handlers for closing write their results back to the manager,
 * whose flags and status steer what is shown next.
 */
#include "game/meta/race/RunEventCanvasController.h"

#include "engine/scene/Binder.h"
#include "game/meta/race/RunEventManager.h"
#include "game/meta/race/screens/RunEvent.h"
#include "game/meta/race/screens/RunEventCommonPopUp.h"
#include "game/meta/race/screens/RunEventInGame.h"

namespace game {

REGISTER_COMPONENT(RunEventCanvasController);

void RunEventCanvasController::Bind(Binder& scene) {
    scene.RequiredValue("canvasPrefab", canvasPrefab);
    scene.RequiredValue("canvasCommonPopUpPrefab", canvasCommonPopUpPrefab);
    // Shown and closed directly, whereas the two above are instantiated first.
    scene.Field("canvasInGamePrefab", canvasInGamePrefab);
}

void RunEventCanvasController::InitializeCanvas() {
    // Each panel is created only if it is not there yet, so calling this again is harmless.
    if (!_canvasPopUp)
        _canvasPopUp = canvasPrefab.Instantiate(&GetObject()).Get<RunEvent>();
    if (!_canvasCommonPopUp)
        _canvasCommonPopUp = canvasCommonPopUpPrefab.Instantiate(&GetObject()).Get<RunEventCommonPopUp>();
}

void RunEventCanvasController::ShowEventPanel(Action onClose) {
    if (_canvasPopUp)
        _canvasPopUp->Show(std::move(onClose));
    else
        onClose();
}

void RunEventCanvasController::ShowOpponentMatched(Action onClose, MatchedType type) {
    if (_canvasPopUp)
        _canvasPopUp->ShowFound(std::move(onClose), type);
    else
        onClose();
}

void RunEventCanvasController::ShowFirstTimePanel() {
    if (!_canvasPopUp)
        return;
    // Cleared before the panel opens, so that it shows the explanation; ShowWinnerScreen sets the
    // same flag to prevent that.
    _runEventManager->isFirstTimePanelShown = false;
    ShowEventPanel({this, &RunEventCanvasController::OnFirstTimePanelClosed});
}

void RunEventCanvasController::OnFirstTimePanelClosed() {
    // Recorded before the panel is opened again, which should now show the event itself.
    _runEventManager->SetFirstTimePanelShown();
    _runEventManager->ShowEventPanel();
}

void RunEventCanvasController::ShowWinnerScreen() {
    // A player who was challenged may never have opened the explanation, which would now hide the result.
    _runEventManager->isFirstTimePanelShown = true;
    ShowEventPanel({this, &RunEventCanvasController::OnWinnerScreenClosed});
}

void RunEventCanvasController::OnWinnerScreenClosed() {
    // Still matched: a win that was left unclaimed, and is shown again.
    if (!_runEventManager->eventDetails.isMatched) {
        _runEventManager->eventDetails.lastWinnerShown = true;
        _runEventManager->status = EventStatus::NotStarted;
    }
    _runEventManager->DeactivateUI();
}

void RunEventCanvasController::ShowCommonPopUp(const EventMessage& message, MessageType type, Action onClose) {
    // After the end of the event the caller's action is dropped, and closing the message leads to
    // the winner. The swap comes before the test for the pop-up, so the winner is reached even
    // without one.
    if (_runEventManager->status == EventStatus::End)
        onClose = {&*_runEventManager, &RunEventManager::ShowWinner};
    if (!_canvasCommonPopUp)
        return onClose();
    _canvasCommonPopUp->SetMessage(message, type);
    _canvasCommonPopUp->Show(std::move(onClose));
}

void RunEventCanvasController::ShowInGameCanvas(const Vec3& position) {
    canvasInGamePrefab->GetObject().SetPosition(position);
    canvasInGamePrefab->Show(_runEventManager->eventDetails.opponent.run_event_score);
}

void RunEventCanvasController::CloseInGameCanvas() {
    canvasInGamePrefab->Close();
}

} // namespace game
