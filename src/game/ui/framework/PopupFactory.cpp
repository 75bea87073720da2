/*
 * Keeps the open pop-ups on a stack so that the back key reaches the last one opened. Activation
 * shows a pop-up and pushes it, while deactivation first trims hidden or vanished entries off the
 * top.
 */
#include "game/ui/framework/PopupFactory.h"

namespace game {

REGISTER_COMPONENT(PopupFactory);

void PopupFactory::Bind(Binder& scene) {
    UIAbstractFactory::Bind(scene);
    scene.OptionalField("defaultPopup", defaultPopup);
}

void PopupFactory::Init() {
    // Goes through Activate, so the default pop-up is on the stack like one opened later.
    if (defaultPopup)
        Activate(defaultPopup);
}

Ref<PopupBase> PopupFactory::Activate(Ref<PopupBase> popup) {
    Show(*popup);
    screenStack.push_back(popup);
    return popup;
}

Ref<PopupBase> PopupFactory::Deactivate(Ref<PopupBase> popup) {
    if (screenStack.empty())
        return popup;
    // An empty result means that trimming left no showing pop-up, so nothing was hidden.
    if (!DropHidden())
        return {};
    Hide(*popup);
    return popup;
}

Ref<PopupBase> PopupFactory::Pop() {
    const Ref<PopupBase> top = CurrentPopup();
    if (!screenStack.empty())
        screenStack.pop_back();
    return top;
}

bool PopupFactory::DropHidden() {
    // Stops at the first showing entry: with A showing, B hidden and C hidden on top, C and B go
    // and A stays.
    while (!screenStack.empty() && !(screenStack.back() && screenStack.back()->IsActive()))
        screenStack.pop_back();
    return !screenStack.empty();
}

void PopupFactory::Notify(engine::Key key) {
    if (const Ref<PopupBase> popup = CurrentPopup(); popup && key == engine::Key::Escape)
        SendBackKey(*popup);
}

} // namespace game
