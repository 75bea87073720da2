/*
 * Switches the shop between three tabs, of which at most one is enabled, and marks its button.
 * Buttons and public Show methods meet in EnableScreen, which disables the old tab before enabling
 * the new one. Opening starts at the boosters, and closing releases the active tab before running
 * the caller's action.
 */
#include "game/shop/screens/ShopScreen.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Widgets.h"
#include "game/core/audio/AudioManager.h"
#include "game/shop/screens/ShopOffersScreen.h"
#include "game/shop/screens/ShopTopPanel.h"
#include "game/ui/framework/ScreenFactory.h"

namespace game {

REGISTER_COMPONENT(ShopScreen);

void ShopScreen::Bind(Binder& scene) {
    ScreenBase::Bind(scene);
    const auto bindPage = [&](Page& page, std::string_view screenId, std::string_view buttonId) {
        scene.Field(screenId, page.screen);
        // The handler keeps a reference to the page, which works because the pages passed below
        // are members of this screen and live as long as it does.
        page.button = engine::ui::BindClick(scene, buttonId, {this, [this, &page] {
                                                                  AudioManager::PlayButtonSound();
                                                                  EnableScreen(page);
                                                              }});
    };
    bindPage(boosters, "boosterScreen", "boosterBtn");
    bindPage(offers, "offerScreen", "offerBtn");
    bindPage(characters, "characterScreen", "characterBtn");
    scene.Field("shopTopPanel", shopTopPanel);
    scene.RequiredValue("selectedState", selectedState);
    scene.RequiredValue("deselectedState", deselectedState);
}

void ShopScreen::OnEnable() {
    shopTopPanel->Initialize(*this);
    ShowBoosters();
}

void ShopScreen::OnDisable() {
    shopTopPanel->DeInitialize();
    DisableActiveScreen();
}

void ShopScreen::Open() {
    ScreenFactory::Instance()->Activate(*this);
}

void ShopScreen::ShowOffers(OfferSection section) {
    // EnableScreen ignores a tab that is already active, so it is disabled first to force a
    // rebuild. ScrollTo comes last because it needs the new rows.
    DisableActiveScreen();
    ShowOffers();
    offers.screen->GetComponent<ShopOffersScreen>()->ScrollTo(section);
}

void ShopScreen::EnableScreen(const Page& page) {
    if (activeScreen == page.screen)
        return;
    DisableActiveScreen();
    for (const Page* each : {&boosters, &offers, &characters})
        each->button->GetImage()->SetSprite(each == &page ? selectedState : deselectedState);
    activeScreen = page.screen;
    activeScreen->Enable(*this);
}

void ShopScreen::DisableActiveScreen() {
    // Emptying activeScreen first makes a second call do nothing. That matters on closing, where
    // both OnClose and OnDisable come here.
    if (const Ref<ShopTab> tab = std::exchange(activeScreen, {}))
        tab->Disable();
}

void ShopScreen::OnClose() {
    DisableActiveScreen();
    ScreenFactory::Instance()->Deactivate(*this);
    onClose();
}

void ShopScreen::OnBackKeyPressed() {
    AudioManager::PlayButtonSound();
    OnClose();
}

} // namespace game
