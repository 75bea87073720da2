#pragma once

#include "game/Engine.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

namespace game {

/// A list cell that sells no ads or double coins; its double coins remove the ads too. No list has one at present.
class StoreItem : public Component {
public:
    static inline Event<> noInternetConnection;
    static inline Event<> onNonConsumablePurchase;

    /// By product index.
    static bool CheckIsPurchased(int id);
    void ItemPurchase();

private:
    void Bind(Binder& scene) override;
    Routine HideLoadingLater();
    void OnPurchaseSuccess(bool);

    Ref<engine::ui::Button> purchaseButton;
    Ref<engine::ui::Text> itemCost;
    /// The master id, which is the product index plus one.
    int iapId = 0;
    float iapCost = 0;
};

} // namespace game
