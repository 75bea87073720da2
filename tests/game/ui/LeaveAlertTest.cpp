#include "game/GameTest.h"
#include "game/core/flow/GameController.h"

namespace test {
namespace {

using LeaveAlertTest = GameTest;

TEST_F(LeaveAlertTest, LeavingAPausedRunNeverQuitsTheGame) {
    Play("veteran; start; auto 7; tap pausebutton; until PauseScreen");
    // As when the runner was dying at the moment of the pause.
    game::GameController::GetInstance()->currentGameState = game::GameState::Playing;
    Play("wait 1; tap exitButton; wait 1; tap yesButton; until MainMenuScreen 5; start");
}

} // namespace
} // namespace test
