/*
 * Runs the screen on which a city is picked. OnEnable copies the saved city into
 * `selectedLocation` and prepares the cards; a chosen card changes only that copy. The close
 * button saves it and raises `onThemeChange`, so a screen that goes away by other means leaves the
 * saved city as it was, and the next OnEnable drops the pick.
 */
#include "game/track/cities/LocationSelectionScreen.h"

#include "engine/ui/Widgets.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/audio/AudioManager.h"
#include "game/track/cities/EnvironmentManager.h"
#include "game/track/cities/EnvironmentScriptableObject.h"
#include "game/track/cities/LocationItem.h"
#include "game/ui/text/Counts.h"
#include "game/ui/widgets/UtilityExtensionMethods.h"

namespace game {

REGISTER_COMPONENT(LocationSelectionScreen);

void LocationSelectionScreen::Bind(Binder& scene) {
    ScreenBase::Bind(scene);
    cards = GetObject().GetAllInChildren<LocationItem>(true);
    scene.Field("scroll", scroll);
    scene.Field("coinCount", coinCount);
    scene.Field("coinPanel", coinPanel);
    scene.Field("fadeImageTop", fadeImageTop);
    scene.Field("fadeImageBottom", fadeImageBottom);
    engine::ui::BindClick(scene, "closeBtn", {this, &LocationSelectionScreen::OnCloseBtnClick});
}

void LocationSelectionScreen::OnEnable() {
    LocationItem::OnLocationItemClick.Add({this, &LocationSelectionScreen::LocationClicked});
    selectedLocation = EnvironmentManager::SelectedCity();
    SetEnvironment();
    ShowCoinPanel();
    UpdateCoinCount();
}

void LocationSelectionScreen::ShowCoinPanel() {
    // Dammam is all that coins buy here.
    coinPanel->SetActive(!EnvironmentManager::IsUnlocked(GameplayRoadTheme::Dammam));
}

void LocationSelectionScreen::OnDisable() {
    LocationItem::OnLocationItemClick.Remove({this, &LocationSelectionScreen::LocationClicked});
}

void LocationSelectionScreen::OnUpdate() {
    // Polled on every update, so the number follows the profile whoever changes the coins.
    UpdateCoinCount();
    UtilityExtensionMethods::ShowScrollShades(scroll->VerticalPosition(), *fadeImageTop, *fadeImageBottom);
}

// Pairs cards with settings by city, so their order in the scene does not matter. A card whose
// city is absent from the settings gets no SetView call.
void LocationSelectionScreen::SetEnvironment() {
    for (const auto& city : EnvironmentScriptableObject::LoadAll())
        for (const auto& card : cards)
            if (card->location == city.environmentType)
                card->SetView(city.isIap, {this, &LocationSelectionScreen::LocationCallback});
}

void LocationSelectionScreen::UpdateCoinCount() {
    coinCount->SetText(CountText(UserDetail::Profile().coinCount));
}

void LocationSelectionScreen::OnCloseBtnClick() {
    AudioManager::PlayBackSound();
    // Saved before the event, so that a listener that asks for SelectedCity gets the new city.
    EnvironmentManager::SelectCity(selectedLocation);
    onThemeChange.Raise(selectedLocation);
    Deactivate();
}

} // namespace game
