#pragma once

#include "game/companion/tables/AttributeType.h"
#include "game/shop/upsell/BaseDynamicPopUp.h"

namespace engine::ui {
class Button;
class Image;
class Scroll;
} // namespace engine::ui

namespace game {

/// Offers the upgrades of the Sorrik's attributes, when the player can afford one.
class ShopDynamicPopUp : public BaseDynamicPopUp {
public:
    ShopDynamicPopUp() : BaseDynamicPopUp(DpPopUpType::Shop) {}
    void ValidateAndEnqueue() override;

private:
    void OnCreate() override;
};

/// One card when a single attribute can be raised, and otherwise all six.
class ShopDynamicPopUpScreen : public DynamicPopUpScreen {
public:
    Event<> onPowerUpUpgrade;

    /// The attributes whose next level both the coins and the feathers cover.
    static std::vector<AttributeType> ChoosePowerUpToShow();
    void ShowAvailableCoins();

private:
    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnUpdate() override;

    void DisablePanels();
    void ShowOneItemPanel();
    void ShowMultipleItemPanel();
    void OnShowMultiple();
    void AddCard(AttributeType attribute, Object& parent);

    engine::Template powerUpPrefab;
    Ref<Object> oneItemPanel, multipleItemPanel, fadeImageTop, fadeImageBottom;
    Ref<engine::ui::Scroll> scroll;
    Ref<engine::ui::Text> changePanelText, availableCoins;
};

/// The card of one attribute. Its upgrade takes coins only.
class PowerUpDetails : public Component {
public:
    void SetInfo(AttributeType attribute, ShopDynamicPopUpScreen& parent);

private:
    void Bind(Binder& scene) override;
    void UpdateInfo();
    void OnButtonClick();
    void Upgrade(int price);

    Ref<engine::ui::Image> powerUpSprite;
    Ref<engine::ui::Text> coinCost, powerUpName;
    std::vector<Ref<Object>> levels;
    Ref<engine::ui::Button> upgradeButton;
    AttributeType powerUpType{};
    Ref<ShopDynamicPopUpScreen> parentObject;
};

} // namespace game
