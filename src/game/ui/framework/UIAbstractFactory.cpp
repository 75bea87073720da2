/*
 * Runs a panel's back-key handler with isBackButtonPressed raised for that call alone, and skips
 * panels that opted out.
 */
#include "game/ui/framework/UIAbstractFactory.h"

#include "game/hud/run/UIHandler.h"

namespace game {

void SendBackKey(PanelBase& panel) {
    if (!panel.ShouldGetNotifiedOnPressingBackButton)
        return;
    UIHandler::isBackButtonPressed = true;
    engine::Guarded(typeid(panel), [&] { panel.OnBackKeyPressed(); });
    UIHandler::isBackButtonPressed = false;
}

} // namespace game
