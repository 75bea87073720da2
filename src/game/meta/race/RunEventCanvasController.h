#pragma once

#include "engine/scene/Template.h"
#include "game/meta/race/RunEventMessageController.h"

namespace game {

class RunEvent;
class RunEventCommonPopUp;
class RunEventInGame;

/// Who searched: this player, or the opponent.
enum class MatchedType { PlayerMatched, OpponentFound };

/// Opens the race's three canvases. A pop-up that has not been made yet closes at once.
class RunEventCanvasController : public RunEventBaseController {
public:
    void InitializeCanvas();

    void ShowEventPanel(Action onClose);
    void ShowOpponentMatched(Action onClose, MatchedType type);
    /// The explanation, and after it the race panel.
    void ShowFirstTimePanel();
    void ShowWinnerScreen();
    /// Once the race is over, the winner follows in place of `onClose`.
    void ShowCommonPopUp(const EventMessage& message, MessageType type, Action onClose);

    void ShowInGameCanvas(const Vec3& position);
    void CloseInGameCanvas();

private:
    void Bind(Binder& scene) override;
    void OnFirstTimePanelClosed();
    void OnWinnerScreenClosed();

    engine::Template canvasPrefab, canvasCommonPopUpPrefab;
    Ref<RunEventInGame> canvasInGamePrefab;
    Ref<RunEvent> _canvasPopUp;
    Ref<RunEventCommonPopUp> _canvasCommonPopUp;
};

} // namespace game
