#pragma once

#include "game/Engine.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

/// Panels for trying the store by hand. No scene includes them.
namespace game {

/// On a button that buys double coins or no ads, and greys out once that is owned.
class PurchaseDemo : public Component {
public:
    void Purchase(int val);

private:
    void Bind(Binder& scene) override;

    Ref<engine::ui::Button> button;
};

/// The prices of the products from 0 on, and buttons for double coins and no ads.
class PurchasePanel : public Component {
public:
    void PurchaseNonConsumeProduct(int index);

private:
    void Bind(Binder& scene) override;
    void OnEnable() override { Refresh(); }
    void Refresh();

    std::vector<Ref<engine::ui::Text>> prices;
    Ref<engine::ui::Button> doubleCoinButton, adsButton;
};

class EnableIAP : public Component {
public:
    void EnableProduct() { product->SetActive(true); }

private:
    void Bind(Binder& scene) override;

    Ref<Object> product;
};

} // namespace game
