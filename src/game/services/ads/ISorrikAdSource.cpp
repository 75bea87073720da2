#include "game/services/ads/ISorrikAdSource.h"

#include "game/core/flow/GameController.h"
#include "game/hud/run/UIHandler.h"

namespace game {

bool ISorrikAdSource::GiveUpRevive() {
    if (!GameController::IsInState(GameState::Revive))
        return false;
    GameController::GetInstance()->GuiEvent(GuiEventType::GameOver);
    UIHandler::Instance()->ActivateGameOverScreen(false);
    return true;
}

} // namespace game
