#include "game/services/ads/ISorrikAdSource.h"

#include "game/core/flow/GameController.h"
#include "game/hud/run/UIHandler.h"

namespace game {

bool ISorrikAdSource::GiveUpRevive() {
    if (!GameController::IsInState(GameState::Revive))
        return false;
    // The game over reads the runner's distance and power-ups, which the run core's reset takes with the runner.
    UIHandler::Instance()->ActivateGameOverScreen(false);
    GameController::GetInstance()->GuiEvent(GuiEventType::GameOver);
    return true;
}

} // namespace game
