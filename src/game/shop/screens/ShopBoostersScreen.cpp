/*
 * Builds a card per attribute when the tab opens and destroys the cards when it closes. In
 * between, a change of the player's items is passed on to the cards through OnPeerUpgrade.
 */
#include "game/shop/screens/ShopBoostersScreen.h"

#include "engine/scene/Binder.h"
#include "game/core/flow/EventConstants.h"
#include "game/shop/screens/Booster.h"

namespace game {

REGISTER_COMPONENT(ShopBoostersScreen);

void ShopBoostersScreen::Bind(Binder& scene) {
    scene.Field("contentRoot", contentRoot);
    scene.RequiredValue("boosterPrefab", boosterPrefab);
}

void ShopBoostersScreen::Enable(ShopScreen&) {
    GetObject().SetActive(true);
    for (const AttributeType attribute : ALL_ATTRIBUTES) {
        Object& card = boosterPrefab.Instantiate(contentRoot.Get());
        // The card receives this tab as well as its attribute, which gives it access to
        // OnPeerUpgrade.
        card.Get<Booster>()->Initialize(attribute, *this);
        boosters.emplace_back(&card);
    }
    PlayTransitionEffect(boosters);
    // Coins also arrive from purchases that had to wait for the backend.
    EventConstants::ItemsModified.AddListener({this, &ShopBoostersScreen::RefreshCards});
}

void ShopBoostersScreen::Disable() {
    // Unsubscribing comes first, so that no refresh is raised for cards being destroyed.
    EventConstants::ItemsModified.RemoveListener({this, &ShopBoostersScreen::RefreshCards});
    DestroyRows(boosters);
    GetObject().SetActive(false);
}

} // namespace game
