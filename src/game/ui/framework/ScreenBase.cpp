/*
 * Gives a screen its opening and closing behaviour on top of the panel. Opening from the scene
 * goes through the factory, which lists the screen, while closing takes it off that list from
 * whichever side it is called.
 */
#include "game/ui/framework/ScreenBase.h"

#include "game/core/audio/AudioManager.h"
#include "game/core/flow/EventConstants.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/transitions/ScreenTransitions.h"

namespace game {

void ScreenBase::Bind(Binder& scene) {
    PanelBase::Bind(scene);
    scene.Value("isHomeScreen", isHomeScreen);
    screenTransitions = GetComponent<ScreenTransitions>();
    scene.Operation("Open", {this, [this] { ScreenFactory::Instance()->Activate(*this); }});
    // The qualified call skips a subclass's own OnBackKeyPressed, but the Deactivate inside it is
    // still virtual.
    scene.Operation("Close", {this, [this] { ScreenBase::OnBackKeyPressed(); }});
}

void ScreenBase::Activate() {
    if (IsActive())
        return;
    GetObject().SetActive(true);
    if (screenTransitions) {
        screenTransitions->ResetAnimation();
        screenTransitions->PlayAnimation();
    }
}

void ScreenBase::Deactivate() {
    // The factory may be gone or not loaded yet, and then there is no list to leave.
    if (const auto factory = ScreenFactory::Instance())
        factory->RemoveFromList(*this);
    GetObject().SetActive(false);
    if (isHomeScreen)
        EventConstants::DeactivateNotificationQueue.Broadcast();
}

void ScreenBase::OnBackKeyPressed() {
    AudioManager::PlayButtonSound();
    Deactivate();
}

} // namespace game
