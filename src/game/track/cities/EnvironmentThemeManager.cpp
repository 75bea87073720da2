/*
 * Switches the scenery so that only the chosen city's chunk is active. It applies the saved city
 * at the start, then follows the game controller's theme event and the location screen's choice.
 */
#include "game/track/cities/EnvironmentThemeManager.h"

#include "engine/scene/Binder.h"
#include "game/core/flow/GameController.h"
#include "game/track/cities/EnvironmentManager.h"
#include "game/track/cities/LocationSelectionScreen.h"

namespace game {

REGISTER_COMPONENT(EnvironmentThemeManager);

void EnvironmentThemeManager::Bind(Binder& scene) {
    scene.Field("environmentChunks", environmentChunks);
    // SetEnvironmentTheme indexes all five places, so a shorter list would make `at` throw.
    if (environmentChunks.size() != TOTAL_ENVIRONMENT_THEME)
        scene.Fail("every city needs its scenery");
}

void EnvironmentThemeManager::OnStart() {
    GameController::onThemeOnStart.Add({this, &EnvironmentThemeManager::SetEnvironmentTheme});
    LocationSelectionScreen::onThemeChange.Add({this, &EnvironmentThemeManager::SetEnvironmentTheme});
    SetEnvironmentTheme(EnvironmentManager::SelectedCity());
}

void EnvironmentThemeManager::SetEnvironmentTheme(GameplayRoadTheme city) {
    // Cities count from 1 and chunks from 0: Riyadh, 5, shows chunk 4.
    for (int index = 0; index < TOTAL_ENVIRONMENT_THEME; ++index)
        environmentChunks.at(index)->SetActive(static_cast<int>(city) == index + 1);
}

} // namespace game
