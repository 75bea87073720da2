/*
 * Ties a decoration to the theme-change event. Both methods build the same pair of object and
 * method, so RemoveListener names exactly what AddListener added.
 */
#include "game/track/road/ThemeSelector.h"

#include "engine/scene/Binder.h"
#include "game/core/flow/GameController.h"

namespace game {

REGISTER_COMPONENT(ThemeSelector);

void ThemeSelector::Bind(Binder& scene) {
    scene.Field("themesObjs", themesObjs);
}

void ThemeSelector::AddListener() {
    GameController::OnThemeChanged.Add({this, &ThemeSelector::OnThemeChange});
}

void ThemeSelector::RemoveListener() {
    GameController::OnThemeChanged.Remove({this, &ThemeSelector::OnThemeChange});
}

} // namespace game
