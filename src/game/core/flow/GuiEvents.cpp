/*
 * Turns a click into a GameController::GuiEvent call with the type set in markup, after an
 * optional sound.
 */
#include "game/core/flow/GuiEvents.h"

#include "engine/scene/Binder.h"
#include "game/core/flow/GameController.h"

namespace game {

REGISTER_COMPONENT(GuiEvents);

void GuiEvents::OnClick() {
    if (clip)
        audioSource->PlayOneShot(clip);
    GameController::GetInstance()->GuiEvent(guiEventType);
}

void GuiEvents::Bind(Binder& scene) {
    scene.RequiredValue("guiEventType", guiEventType);
    // The audio source is looked up only when there is a clip, so OnClick must test the clip
    // before using it.
    if (scene.Value("clip", clip))
        scene.Sibling(audioSource);
    scene.Operation("SendGuiEvent", {this, &GuiEvents::OnClick});
}

void GuiEvents::OnEnable() {
    if (const auto hub = GameController::GetInstance())
        belongState = hub->currentGameState;
}

} // namespace game
