/*
 * Creates extra buttons under one root and connects their clicks, up to a fixed number.
 */
#include "game/ui/home/ExternalHomeScreenButtonHandler.h"

#include "engine/ui/Widgets.h"

namespace game {

REGISTER_COMPONENT(ExternalHomeScreenButtonHandler);

void ExternalHomeScreenButtonHandler::Bind(Binder& scene) {
    scene.Field("contentRoot", contentRoot);
}

bool ExternalHomeScreenButtonHandler::AddButton(const engine::Template& button, Action onClick) {
    // Entries are never taken out, so hiding the screen frees no room: the fourth call is refused
    // either way.
    if (contentChild.size() >= CAPACITY)
        return false;
    contentChild.push_back(button.Instantiate(contentRoot.Get()).Get<engine::ui::Button>());
    contentChild.back()->onClick.Add(std::move(onClick));
    return true;
}

void ExternalHomeScreenButtonHandler::OnDisable() {
    // A button may have been destroyed since it was added.
    for (const auto& button : contentChild)
        if (button)
            button->onClick.Clear();
}

} // namespace game
