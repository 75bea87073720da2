/*
 * Turns button clicks into theme changes, keeping the current and the previous city in static
 * state that outlives a click.
 */
#include "game/track/cities/EnvironmentThemeSelection.h"

#include "engine/ui/Widgets.h"
#include "game/core/flow/GameController.h"

namespace game {

REGISTER_COMPONENT(EnvironmentThemeSelection);

void EnvironmentThemeSelection::Bind(Binder& scene) {
    const auto bind = [&](std::string_view button, GameplayRoadTheme city) {
        // `city` is captured by value, because the parameter is gone by the time of a click.
        engine::ui::BindClick(scene, button, {this, [city] { ChangeTheme(city); }});
    };
    bind("jeddahEnv", GameplayRoadTheme::Jeddah);
    bind("demmanEnv", GameplayRoadTheme::Dammam);
    bind("al_KharjEnv", GameplayRoadTheme::Al_Kharj);
    bind("tabukEnv", GameplayRoadTheme::Tabuk);
    bind("riyadhEnv", GameplayRoadTheme::Riyadh);
}

void EnvironmentThemeSelection::OnCreate() {
    previousGametheme = currentGameTheme = GameController::GetInstance()->currentRoadTheme;
}

void EnvironmentThemeSelection::ChangeTheme(GameplayRoadTheme city) {
    // Must come before the overwrite: going from Jeddah to Tabuk raises (Tabuk, Jeddah).
    previousGametheme = currentGameTheme;
    currentGameTheme = city;
    onThemeChange.Raise(city, previousGametheme);
}

} // namespace game
