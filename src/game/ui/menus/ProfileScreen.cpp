/*
 * Runs the two-tab profile screen and keeps its coin count current. Each time it is enabled it
 * selects the character tab and starts two routines, one for the delayed entry of the transition
 * objects and one that follows the coins. Other screens can switch the tab and leave a callback,
 * which Deactivate runs after closing.
 */
#include "game/ui/menus/ProfileScreen.h"

#include "engine/ui/Widgets.h"
#include "game/backend/profile/UserDetail.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/shop/characters/CharacterSelectionScreen.h"
#include "game/ui/text/Counts.h"

namespace game {

REGISTER_COMPONENT(ProfileScreen);

namespace {
constexpr float ENTRY_SECONDS = 0.6f;
}

void ProfileScreen::Bind(Binder& scene) {
    ScreenBase::Bind(scene);
    engine::ui::BindClick(scene, "charactetBtn", {this, [this] { OnTapButtonSelected(true); }});
    engine::ui::BindClick(scene, "sorrikBtn", {this, [this] { OnTapButtonSelected(false); }});
    scene.Field("charactetBtn", charactetBtnImg);
    scene.Field("sorrikBtn", sorrikBtnImg);
    scene.RequiredValue("defaultSprite", defaultSprite);
    scene.RequiredValue("selectedsprite", selectedsprite);
    scene.Field("coinCount", coinCount);
    scene.Field("characterPanel", characterPanel);
    scene.Field("sorrikPanel", sorrikPanel);
    scene.OptionalField("transitionObjects", transitionObjects);
    // Looked up under characterPanel, so that field has to be bound first.
    characterSelectionScreen = characterPanel->GetInChildren<CharacterSelectionScreen>(true);
}

void ProfileScreen::OnEnable() {
    OnTapButtonSelected(true);
    StartRoutine(Enter());
    StartRoutine(WatchCoins());
}

void ProfileScreen::OnDisable() {
    ShowTransitionObjects(false);
}

void ProfileScreen::Deactivate() {
    ScreenBase::Deactivate();
    // The stored callback is emptied before it runs, so it runs once and may itself store a new
    // one.
    std::exchange(closed, {})();
}

// Needs the screen to be enabled beforehand, since OnEnable selects the character tab again. A
// second call before closing replaces the earlier callback, which then never runs.
void ProfileScreen::ActivateCharacterTab(Action onClose) {
    closed = std::move(onClose);
    OnTapButtonSelected(true);
}

void ProfileScreen::ActivateSorrikTab(Action onClose) {
    closed = std::move(onClose);
    OnTapButtonSelected(false);
}

void ProfileScreen::OnTapButtonSelected(bool characterSelected) {
    charactetBtnImg->SetSprite(characterSelected ? selectedsprite : defaultSprite);
    sorrikBtnImg->SetSprite(characterSelected ? defaultSprite : selectedsprite);
    characterPanel->SetActive(characterSelected);
    sorrikPanel->SetActive(!characterSelected);
    // Only the Sorrik tab is reported; the character tab is also selected on every opening,
    // without a press.
    if (!characterSelected)
        AnalyticManager::ReportButton(AnalyticParameterName::Sorrik_Profile_Screen, AnalyticParameterName::Sorrik_Tab);
}

void ProfileScreen::ShowTransitionObjects(bool shown) {
    for (const auto& object : transitionObjects)
        object->SetActive(shown);
}

Routine ProfileScreen::Enter() {
    ShowTransitionObjects(false);
    co_await engine::Seconds(ENTRY_SECONDS);
    ShowTransitionObjects(true);
}

// Fills in the count at once and then compares it at every physics step. The text and the price
// colours are redone only on a change, say from 100 to 150. The loop has no end of its own.
Routine ProfileScreen::WatchCoins() {
    while (true) {
        const int coins = UserDetail::Profile().coinCount;
        coinCount->SetText(CountText(coins));
        characterSelectionScreen->PurchaseCoinTextColor(coins);
        while (UserDetail::Profile().coinCount == coins)
            co_await engine::NextPhysicsStep();
    }
}

} // namespace game
