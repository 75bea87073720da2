#pragma once

#include "game/ui/framework/ScreenBase.h"

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace game {

/// Offers the one coin pack that is nearest to what the player lacks.
class CoinBundleScreen : public ScreenBase {
public:
    /// After activating it. `onComplete` runs after each purchase, and when the player closes the screen.
    void PurchaseRequiredCoins(int coin, Action onComplete);
    /// Offers what the player lacks: the upsell while `upsellShown` is clear, which sets it, and this screen from then
    /// on. `onComplete` follows either.
    static void OfferShortfall(Global<bool>& upsellShown, int shortfall, Action onComplete);
    void OnBuyClick();
    void Close();
    void OnBackKeyPressed() override { Close(); }

private:
    void Bind(Binder& scene) override;
    void OnEnable() override { PurchaseRequiredCoins(0, nullptr); }
    void OnDisable() override { whenComplete = nullptr; }
    void OnSuccess(bool);

    Ref<engine::ui::Image> icon;
    Ref<engine::ui::Text> cost, countText;
    Ref<engine::ui::Button> buyBtn;
    int selectedProduct = 0;
    Action whenComplete;
};

} // namespace game
