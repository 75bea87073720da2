/*
 * Shows and hides event pop-ups by their canvas, and child screens by their object, one at a time
 * in a slot.
 */
#include "game/meta/events/EventPopUp.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"

namespace game {

void BaseEventPopUp::Bind(Binder& scene) {
    scene.Sibling(_canvas);
}

void BaseEventPopUp::Activate(bool active) {
    _canvas->SetEnabled(active);
    _canvas->takesTouches = active;
}

void EventChildScreen::Enable(Component& parentPanel) {
    parent = parentPanel;
    GetObject().SetActive(true);
}

void EventChildSlot::Show(EventChildScreen& child, Component& parentPanel) {
    Clear();
    shown = child;
    child.Enable(parentPanel);
}

void EventChildSlot::Clear() {
    // The slot is emptied first, so a Clear set off by Disable finds nothing to do.
    if (const Ref<EventChildScreen> child = std::exchange(shown, {}))
        child->Disable();
}

} // namespace game
