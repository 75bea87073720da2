/*
 * Runs one city's card through its states: locked, open but not yet viewed, and viewed. The screen
 * calls SetView to say how the city is sold, and Refresh redraws the card from the profile
 * whenever that may have changed. Choosing an open card raises a static event that every enabled
 * card hears, so one lights up and the rest go dark. Buying goes either to the coin balance or to
 * the store.
 */
#include "game/track/cities/LocationItem.h"

#include "engine/ui/Widgets.h"
#include "game/backend/profile/UserDetail.h"
#include "game/backend/rest/RestApiMethods.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/common/Log.h"
#include "game/shop/purchase/PurchaseController.h"
#include "game/shop/purchase/PurchaseScript.h"
#include "game/shop/purchase/StoreUtil.h"
#include "game/shop/screens/BundleScreen.h"
#include "game/track/cities/EnvironmentManager.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/home/MainMenuScreen.h"
#include "game/ui/text/Localizer.h"
#include "game/ui/text/PriceColors.h"

namespace game {

REGISTER_COMPONENT(LocationItem);

namespace {

constexpr int DAMMAM_PRICE = EnvironmentManager::DAMMAM_UNLOCK_COUNT;

bool CanAffordDammam() {
    return UserDetail::Profile().coinCount >= DAMMAM_PRICE;
}

void RefreshHomeBadge() {
    if (const auto home = MainMenuScreen::GetInstance())
        home->CheckLocationUnlock();
}

void TellServerUnlocked(GameplayRoadTheme city) {
    const auto onFailure = [](BadRequestType) { DebugLog::Print("Could not update location to server"); };
    RestApiMethods::UnlockLocation(static_cast<int>(city), onFailure, {});
}

} // namespace

void LocationItem::Bind(Binder& scene) {
    // Read first, because the conditions below depend on it.
    scene.RequiredValue("location", location);
    scene.Field("selectedPanel", selectedPanel);
    scene.Field("lockedPanel", lockedPanel);
    scene.Field("unlockNotifyIcon", unlockNotifyIcon);
    // Other cards leave this text unbound, so Refresh must touch it under the same conditions.
    if (location == GameplayRoadTheme::Dammam || location == GameplayRoadTheme::Tabuk)
        scene.Field("unLockValueText", unLockValueText);
    if (location == GameplayRoadTheme::Riyadh)
        scene.Field("riyadhPrice", riyadhPrice);
    scene.Operation("Select", {this, &LocationItem::OnSelfItemClick});
    scene.Operation("Buy", {this, &LocationItem::OnLocationBtnClick});
}

void LocationItem::OnEnable() {
    OnLocationItemClick.Add({this, &LocationItem::LocationClicked});
    // Shows the saved city's card as selected, since clicks made while the card was disabled went
    // unheard.
    LocationClicked(EnvironmentManager::SelectedCity());
}

void LocationItem::OnDisable() {
    OnLocationItemClick.Remove({this, &LocationItem::LocationClicked});
}

void LocationItem::SetView(bool isIAP, Action coinsChanged) {
    IsIAPItem = isIAP;
    callback = std::move(coinsChanged);
    Refresh();
}

void LocationItem::Refresh() {
    lockedPanel->SetActive(!EnvironmentManager::IsUnlocked(location));
    if (location == GameplayRoadTheme::Dammam) {
        unLockValueText->SetText(PriceColors::Text(DAMMAM_PRICE, UserDetail::Profile().coinCount));
    } else if (location == GameplayRoadTheme::Tabuk) {
        unLockValueText->SetText(
            ProgressText(UserDetail::Profile().powerUpsCollected, EnvironmentManager::TABUK_UNLOCK_COUNT));
    } else if (location == GameplayRoadTheme::Riyadh) {
        SetPrice();
    }
    // Comes with every refresh, because a new balance or an unlocked city changes whether the icon
    // is due.
    CheckForNotification();
}

void LocationItem::SetPrice() {
    // The store has no prices until it has been reached.
    const std::string price = PurchaseScript::Instance()->GetLocalisedAmount(Products::RIYADH);
    riyadhPrice->SetText(price.empty() ? Localizer::GetLocalizedValue("BUY") : price);
}

void LocationItem::CheckForNotification() {
    const bool isDammam = location == GameplayRoadTheme::Dammam;
    // An open city keeps its icon until it is viewed. A locked one has it only if it is Dammam and
    // the coins suffice: on at 10000, off at 9999.
    unlockNotifyIcon->SetActive(EnvironmentManager::IsUnlocked(location)
                                    ? !EnvironmentManager::IsUnlockedAndViewed(location)
                                    : isDammam && CanAffordDammam());
    if (isDammam)
        RefreshHomeBadge();
}

void LocationItem::LocationClicked(GameplayRoadTheme city) {
    selectedPanel->SetActive(city == location);
}

void LocationItem::OnSelfItemClick() {
    if (!EnvironmentManager::IsUnlocked(location)) {
        // A restored purchase is known to the store before the profile has heard of it.
        if (!IsIAPItem || !PurchaseController::Instance()->isRiyadPurchased)
            return;
        // Unlocking and refreshing first turns the notify icon on if the city is still unviewed,
        // and UpdateUnlockLocation below then reports the city to the server.
        EnvironmentManager::UnlockEnvironment(location);
        Refresh();
    }
    AudioManager::PlayButtonSound();
    OnLocationItemClick.Raise(location);
    UpdateUnlockLocation();
}

// Uses the icon as its record of a city that is open but unviewed, so the server is told on the
// first choice and not on later ones. That reading holds only for an open city, as a locked Dammam
// can show the icon too; OnSelfItemClick makes sure of it.
void LocationItem::UpdateUnlockLocation() {
    if (!unlockNotifyIcon->IsActiveSelf())
        return;
    TellServerUnlocked(location);
    unlockNotifyIcon->SetActive(false);
    // Set before the home badge is checked again, so that the check comes after the city counts as
    // viewed.
    EnvironmentManager::EnvironmentViewed(location);
    RefreshHomeBadge();
}

void LocationItem::OnLocationBtnClick() {
    if (EnvironmentManager::IsUnlocked(location))
        return;
    AudioManager::PlayButtonSound();
    if (IsIAPItem)
        BuyInStore();
    else
        BuyWithCoins();
}

void LocationItem::BuyWithCoins() {
    if (!CanAffordDammam()) {
        BundleScreen::Offer("BUNDLE_SCREEN_MESSAGE_UNLOCK", {this, &LocationItem::OnBundleClosed});
        return;
    }
    // Nothing is sent to the server here; that waits until the player first chooses the card.
    EnvironmentManager::UnlockEnvironment(location);
    UserDetail::Profile().coinCount -= DAMMAM_PRICE;
    // Redraws after the coins are taken, so the price is coloured for what is left: 12000 coins
    // leave 2000.
    Refresh();
    callback();
}

// Does not unlock the city: with the new coins the player has to press the buy button again.
void LocationItem::OnBundleClosed(bool bought) {
    if (!bought)
        return;
    Refresh();
    callback();
}

void LocationItem::BuyInStore() {
    if (StoreUtil::RequireConnection())
        PurchaseController::Instance()->PurchaseNonConsumableProduct(
            Products::RIYADH, {this, &LocationItem::OnRiyadWorldSuccess}, IapTriggerPoint::ShopScreen);
}

void LocationItem::OnRiyadWorldSuccess(bool success) {
    if (!success)
        return;
    // The purchase controller has opened the city and saved the profile by now.
    Refresh();
    TellServerUnlocked(location);
    StoreUtil::ShowPurchaseSuccess();
}

} // namespace game
