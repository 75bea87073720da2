/*
 * Shows the player's carpets, feathers and coins above the shop's tabs, and leads from these
 * counters to the offers. ShopScreen calls Initialize when it is enabled and DeInitialize when it
 * is disabled; in between, the counts follow the ItemsModified event.
 */
#include "game/shop/screens/ShopTopPanel.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Widgets.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/flow/EventConstants.h"
#include "game/shop/screens/ShopScreen.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/menus/SettingScreen.h"
#include "game/ui/text/Counts.h"

namespace game {

REGISTER_COMPONENT(ShopTopPanel);

void ShopTopPanel::Bind(Binder& scene) {
    scene.Field("carpetCount", carpetCount);
    scene.Field("featherCount", featherCount);
    scene.Field("coinCount", coinCount);
    for (const char* counter : {"carpetPanelBtn", "featherPanelBtn", "coinPanelBtn"})
        engine::ui::BindClick(scene, counter, {this, &ShopTopPanel::ShowOffers});
    engine::ui::BindClick(scene, "settingBtn", [] {
        AudioManager::PlayButtonSound();
        ScreenFactory::Instance()->Activate<SettingScreen>();
    });
}

void ShopTopPanel::Initialize(ShopScreen& parent) {
    // Has to be set before a counter is clicked, since ShowOffers goes through it.
    parentObject = &parent;
    // Filled once by hand, as the event reports later changes but not the current counts.
    UpdateItems();
    EventConstants::ItemsModified.AddListener({this, &ShopTopPanel::UpdateItems});
}

void ShopTopPanel::DeInitialize() {
    EventConstants::ItemsModified.RemoveListener({this, &ShopTopPanel::UpdateItems});
}

void ShopTopPanel::UpdateItems() {
    const UserData& profile = UserDetail::Profile();
    carpetCount->SetText(CountText(profile.carpetCount));
    featherCount->SetText(CountText(profile.FeatherCount));
    coinCount->SetText(CountText(profile.coinCount));
}

void ShopTopPanel::ShowOffers() {
    AudioManager::PlayButtonSound();
    // If the offers are already showing, this changes nothing and the list keeps its scroll
    // position.
    parentObject->ShowOffers();
}

} // namespace game
