/*
 * Shows the opponent's score on a marker over the track and hides its face once the runner reaches
 * it. The pop-up and the face are switched separately: the face can turn itself off in mid-run
 * while the pop-up stays active.
 */
#include "game/meta/race/screens/RunEventInGame.h"

#include "engine/ui/Widgets.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerController.h"
#include "game/ui/text/Counts.h"

namespace game {

REGISTER_COMPONENT(RunEventInGame);
REGISTER_COMPONENT(RunEventInGameScreen);

void RunEventInGameScreen::Bind(Binder& scene) {
    scene.Field("highScoreText", highScoreText);
}

void RunEventInGameScreen::SetScore(int score) {
    highScoreText->SetText(CountText(score));
}

// The state is tested first, so the runner is not touched outside a run.
void RunEventInGameScreen::OnUpdate() {
    // Gone before the camera flies through it and the player loses sight of the road.
    if (GameController::IsInState(GameState::Playing) &&
        GameController::Runner()->Position().z >= GetObject().Position().z)
        GetObject().SetActive(false);
}

void RunEventInGame::Bind(Binder& scene) {
    BaseEventPopUp::Bind(scene);
    scene.Field("inGameScreen", inGameScreen);
}

void RunEventInGame::Show(int opponentScore) {
    Activate(true);
    inGameScreen->SetScore(opponentScore);
    // Needed for a second marker, since the face switched itself off when the runner reached the
    // last one.
    inGameScreen->GetObject().SetActive(true);
}

void RunEventInGame::Close() {
    Activate(false);
    inGameScreen->GetObject().SetActive(false);
}

} // namespace game
