/*
 * Shows one attribute's level and price and sells the next level. Neither is stored in the card:
 * both are asked of PowerUpUtils whenever they are needed. A click either upgrades or, when coins
 * are short, offers to sell the missing ones. After an upgrade the parent's OnPeerUpgrade makes
 * the cards redraw themselves, the buying one included.
 */
#include "game/shop/screens/Booster.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Widgets.h"
#include "game/backend/profile/UserDetail.h"
#include "game/companion/tables/ScriptableObjectLoader.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/flow/EventConstants.h"
#include "game/shop/purchase/StoreUtil.h"
#include "game/shop/screens/CoinBundleScreen.h"
#include "game/shop/screens/ShopBoostersScreen.h"
#include "game/track/powerups/PowerUpUtils.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/text/Counts.h"

namespace game {

REGISTER_COMPONENT(Booster);

namespace {

constexpr int LEVELS_ON_BAR = 5;

} // namespace

void Booster::Bind(Binder& scene) {
    scene.Field("icon", icon);
    scene.Field("level", level);
    scene.Field("levelText", levelText);
    scene.Field("nameText", nameText);
    scene.Field("descriptionText", descriptionText);
    scene.Field("coinCost", coinCost);
    scene.RequiredValue("normalSprite", normalSprite);
    scene.RequiredValue("maxedOutSprite", maxedOutSprite);
    upgradeBtn = engine::ui::BindClick(scene, "upgradeBtn", {this, &Booster::OnUpgradeClick});
}

void Booster::Initialize(AttributeType type, ShopBoostersScreen& parent) {
    boosterType = type;
    parentObject = &parent;
    UpdateInfo();
    // An upgrade on one card lowers the balance that decides the price colour on the others, so
    // each card listens to the shared event.
    parent.OnPeerUpgrade.Add({this, &Booster::UpdateInfo});
}

int Booster::Level() const {
    return PowerUpUtils::GetPowerUpUpgradeLevel(boosterType);
}

int Booster::Price() const {
    return PowerUpUtils::NextUpgradePrice(boosterType);
}

void Booster::UpdateInfo() {
    const SorrikAttributeScriptableObject& attributes = ScriptableObjectLoader::Instance()->SorrikAttributeData();
    icon->SetSprite(attributes.GetIcon(boosterType));
    nameText->SetKey(StoreUtil::KeyOf(PowerUpUtils::GetPowerUpName(boosterType)));
    descriptionText->SetKey(StoreUtil::KeyOf(attributes.GetDescription(boosterType)));
    // The cast avoids an integer division: level 3 of 5 fills 0.6 of the bar, where integers would
    // give 0.
    level->SetFillAmount(static_cast<float>(Level()) / LEVELS_ON_BAR);
    levelText->SetText(ProgressText(Level(), LEVELS_ON_BAR));
    SetCost();
}

void Booster::SetCost() {
    // No cost for a next level means that the highest is reached.
    const bool maxed = !PowerUpUtils::NextUpgradeCost(Level());
    const Object& button = upgradeBtn->GetObject();
    // The order of the button's children matters: the first two are shown while a level is for
    // sale, the third once none is left.
    button.Child(0).SetActive(!maxed);
    button.Child(1).SetActive(!maxed);
    button.Child(2).SetActive(maxed);
    upgradeBtn->GetImage()->SetSprite(maxed ? maxedOutSprite : normalSprite);
    upgradeBtn->SetInteractable(!maxed);
    StoreUtil::ShowCoinPrice(*coinCost, Price());
}

// A price of 500 against 320 coins gives false and 180; with 500 coins it gives true and 0. The
// highest level is not considered here, as SetCost disables the button for it.
std::pair<bool, int> Booster::CanUpgrade() const {
    const int missing = std::max(Price() - UserDetail::Profile().coinCount, 0);
    return {missing == 0, missing};
}

void Booster::OnUpgradeClick() {
    AudioManager::PlayButtonSound();
    if (const auto [can, missing] = CanUpgrade(); can)
        Upgrade();
    else
        OfferCoins(missing);
}

// Checks neither coins nor level, so it must be reached through OnUpgradeClick.
void Booster::Upgrade() {
    // Kept in a local because the price moves on to the next level with UpdateLevel, while the
    // broadcast needs the amount paid.
    const int price = Price();
    UserDetail::Profile().coinCount -= price;
    EventConstants::SpendCoin.Broadcast(price);
    PowerUpUtils::UpdateLevel(boosterType);
    // Must come after the payment and the new level, since UpdateInfo reads both again.
    parentObject->OnPeerUpgrade.Raise();
    EventConstants::ItemsModified.Broadcast();
    PowerUpUtils::UpdateAnalytics(boosterType);
    EventConstants::BoosterUpgrade.Broadcast();
}

void Booster::OfferCoins(int missing) {
    // IapDpShown is static, so a shortfall on one card uses up the upsell for the others too.
    CoinBundleScreen::OfferShortfall(IapDpShown, missing, [] { EventConstants::ItemsModified.Broadcast(); });
}

} // namespace game
