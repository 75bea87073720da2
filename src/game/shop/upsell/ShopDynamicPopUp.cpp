/*
 * Offers attribute upgrades for coins. The pop-up queues itself when at least one upgrade is
 * affordable, and its screen works that out afresh when enabled, then builds one card or the full
 * list. Each card listens to an event on its screen; buying on one card raises that event, so the
 * cards refresh together from the profile and the upgrade tables.
 */
#include "game/shop/upsell/ShopDynamicPopUp.h"

#include "engine/ui/Widgets.h"
#include "game/backend/profile/UserDetail.h"
#include "game/companion/tables/ScriptableObjectLoader.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/track/powerups/PowerUpUtils.h"
#include "game/ui/text/Localizer.h"
#include "game/ui/text/PriceColors.h"
#include "game/ui/widgets/UtilityExtensionMethods.h"

namespace game {

REGISTER_COMPONENT(ShopDynamicPopUp);
REGISTER_COMPONENT(ShopDynamicPopUpScreen);
REGISTER_COMPONENT(PowerUpDetails);

namespace {

constexpr int PRIORITY = 2;

/// Empty at the top level.
std::optional<SorrikUpgradeCostData> NextCost(AttributeType attribute) {
    return PowerUpUtils::NextUpgradeCost(PowerUpUtils::GetPowerUpUpgradeLevel(attribute));
}

} // namespace

void ShopDynamicPopUp::OnCreate() {
    EventConstants::ShopDynamicPopUp.AddListener({this, &ShopDynamicPopUp::ValidateAndEnqueue});
}

// Runs when the manager broadcasts the shop event, and has to queue within that call, because the
// manager reads its queue right afterwards.
void ShopDynamicPopUp::ValidateAndEnqueue() {
    if (IsSwitchedOn() && !ShopDynamicPopUpScreen::ChoosePowerUpToShow().empty())
        Enqueue(PRIORITY);
}

void ShopDynamicPopUpScreen::Bind(Binder& scene) {
    DynamicPopUpScreen::Bind(scene);
    scene.RequiredValue("powerUpPrefab", powerUpPrefab);
    scene.Field("oneItemPanel", oneItemPanel);
    scene.Field("multipleItemPanel", multipleItemPanel);
    scene.Field("scroll", scroll);
    scene.Field("fadeImageTop", fadeImageTop);
    scene.Field("fadeImageBottom", fadeImageBottom);
    scene.Field("changePanelText", changePanelText);
    scene.Field("availableCoins", availableCoins);
    scene.Operation("OnShowMultiple", {this, &ShopDynamicPopUpScreen::OnShowMultiple});
}

// Follows the order of ALL_ATTRIBUTES and may be empty, which keeps the pop-up out of the queue.
std::vector<AttributeType> ShopDynamicPopUpScreen::ChoosePowerUpToShow() {
    std::vector<AttributeType> upgradable;
    for (const AttributeType attribute : ALL_ATTRIBUTES)
        if (PowerUpUtils::CanAffordUpgradeFrom(PowerUpUtils::GetPowerUpUpgradeLevel(attribute)))
            upgradable.push_back(attribute);
    return upgradable;
}

void ShopDynamicPopUpScreen::OnEnable() {
    DynamicPopUpScreen::OnEnable();
    ShowAvailableCoins();
    ShowOneItemPanel();
}

void ShopDynamicPopUpScreen::OnUpdate() {
    UtilityExtensionMethods::ShowScrollShades(scroll->VerticalPosition(), *fadeImageTop, *fadeImageBottom);
}

void ShopDynamicPopUpScreen::ShowAvailableCoins() {
    UtilityExtensionMethods::ShowAvailableCoins(*availableCoins);
}

// Both panels are emptied as well as hidden, because the Show methods instantiate new cards each
// time. Without this, switching back and forth would pile up duplicates.
void ShopDynamicPopUpScreen::DisablePanels() {
    oneItemPanel->SetActive(false);
    multipleItemPanel->SetActive(false);
    oneItemPanel->DestroyChildren();
    scroll->Content().GetObject().DestroyChildren();
}

void ShopDynamicPopUpScreen::ShowOneItemPanel() {
    const std::vector<AttributeType> upgradable = ChoosePowerUpToShow();
    // None affordable leads to the full list just as several do. That can happen when coins were
    // spent between queueing and showing.
    if (upgradable.size() != 1)
        return ShowMultipleItemPanel();
    DisablePanels();
    oneItemPanel->SetActive(true);
    AddCard(upgradable.front(), *oneItemPanel);
}

void ShopDynamicPopUpScreen::ShowMultipleItemPanel() {
    DisablePanels();
    multipleItemPanel->SetActive(true);
    // The full list takes in attributes that can't be afforded or are already at the top level;
    // UpdateInfo sets each card's button and price to match.
    for (const AttributeType attribute : ALL_ATTRIBUTES)
        AddCard(attribute, scroll->Content().GetObject());
    scroll->SetVerticalPosition(1);
}

void ShopDynamicPopUpScreen::OnShowMultiple() {
    // Read before the panels are rebuilt, since DisablePanels hides both and the answer would be
    // lost.
    const bool toSingle = multipleItemPanel->IsActiveSelf();
    changePanelText->SetText(toSingle ? "Can Upgrade Multiple PowerUps" : "Can Upgrade Single PowerUps");
    toSingle ? ShowOneItemPanel() : ShowMultipleItemPanel();
}

void ShopDynamicPopUpScreen::AddCard(AttributeType attribute, Object& parent) {
    powerUpPrefab.Instantiate(&parent).Get<PowerUpDetails>()->SetInfo(attribute, *this);
}

void PowerUpDetails::Bind(Binder& scene) {
    scene.Field("powerUpSprite", powerUpSprite);
    scene.Field("powerUpName", powerUpName);
    scene.Field("coinCost", coinCost);
    scene.Field("levels", levels);
    upgradeButton = engine::ui::BindClick(scene, "upsellUpgradeBtn", {this, &PowerUpDetails::OnButtonClick});
}

// Meant to be called once per card, as AddCard does: each call adds another listener to the
// screen's event. The attribute is stored first because UpdateInfo reads it.
void PowerUpDetails::SetInfo(AttributeType attribute, ShopDynamicPopUpScreen& parent) {
    powerUpType = attribute;
    parentObject = &parent;
    parent.onPowerUpUpgrade.Add({this, &PowerUpDetails::UpdateInfo});
    powerUpSprite->SetSprite(ScriptableObjectLoader::Instance()->SorrikAttributeData().GetIcon(attribute));
    powerUpName->SetKey(
        Localizer::GetStyledData(PowerUpUtils::GetPowerUpName(attribute), FormatOptions::ALL_UPPER_CASE));
    UpdateInfo();
}

void PowerUpDetails::UpdateInfo() {
    const int level = PowerUpUtils::GetPowerUpUpgradeLevel(powerUpType);
    // Lights as many pips as there are levels and turns the rest off: at level 2 the first two are
    // lit.
    for (int pip = 0; const Ref<Object>& lit : levels)
        lit->SetActive(pip++ < level);

    const auto next = NextCost(powerUpType);
    const int price = PowerUpUtils::NextUpgradePrice(powerUpType);
    // The button depends on there being a next level, not on the coins. A player who is short can
    // still press it, and OnButtonClick then does nothing.
    upgradeButton->SetInteractable(next.has_value());
    coinCost->SetText(PriceColors::Text(price, UserDetail::Profile().coinCount));
}

void PowerUpDetails::OnButtonClick() {
    Log::Print("[SorrikPowerUp] ::: buy clicked");
    // Cost and coins are looked up again at the press, so the decision doesn't rest on what the
    // card last displayed.
    if (const auto next = NextCost(powerUpType); next && UserDetail::Profile().coinCount >= next->Coins)
        Upgrade(next->Coins);
}

// Coins and level change before the event is raised, because the listening cards read both. The
// other cards need the refresh too: their prices are coloured against the coins that are left.
void PowerUpDetails::Upgrade(int price) {
    UserDetail::SpendCoins(price, CoinDecreasedTriggerPoint::DynamicPopupPowerup);
    PowerUpUtils::UpdateLevel(powerUpType);
    parentObject->onPowerUpUpgrade.Raise();
    parentObject->ShowAvailableCoins();
    EventConstants::ItemsModified.Broadcast();
}

} // namespace game
