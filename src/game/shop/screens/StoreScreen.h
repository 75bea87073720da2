#pragma once

#include "engine/ui/Sprite.h"
#include "game/ui/framework/ScreenBase.h"

namespace engine::ui {
class Image;
class Rect;
class Scroll;
class Text;
} // namespace engine::ui

namespace game {

class ExitingBundleCompontes;
class SetItemPrice;
struct Goods;

/// The one-page store: VIP, feathers for coins, the bundles and the permanent purchases. While it is open it also buys
/// the product of the bus event `PurchaseItem`.
class StoreScreen : public ScreenBase {
public:
    enum class StoreEnumType { StoreScreen, OutFitScreen, PowerupScreen };

    /// After feathers or a bundle have changed the player's coins.
    static inline Event<> onStorePurchse;
    static inline Event<> onRemoveAdPurchased;
    // Notes of those who open the store or buy in it.
    static inline Global<StoreEnumType> screentoActivate;
    static inline Global<int> purchaseItemId;
    static inline Global<double> purchaseItemCost;

    void Deactivate() override;
    /// For the next close only.
    void SetOnCloseAction(Action action) { onClose = std::move(action); }
    /// 0 is the top and 1 the bundles. The action runs when the screen is hidden.
    void MoveSliderTo(int value, Action onClosing = {});

    /// Any product but a VIP tier.
    void ItemPurchase(int index);
    /// A consumable, with the goods that an offer has promised for it.
    void PurchaseOffer(int index, const Goods& goods);
    void PurchasePetFood(int buttonIndex);
    static void OnClickVIPButton();
    /// Closes the VIP screen.
    void OnClickCloseButton();

    bool isOfferAvailable = false;

private:
    static inline Global<bool> IsIapDpShown;

    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void Purchase(int index, const Goods* promised);
    void Refresh();
    void SetNonCosumableButtons();
    void SetVipCard();
    void UpdateVIPDiscountUI();
    void UpdateCoinCount();
    void OnScrollValueChanged(float value);

    static void OnConsumableSuccess(const Goods& goods);
    static void OnRiyadWorldSuccess(bool);
    void OnPurchasesucess(int coins, int headStarts, const std::string& iapData);

    Ref<engine::ui::Text> coinCount;
    Ref<Object> nonVIPObject, vipObject;
    Ref<engine::ui::Image> vipType;
    std::vector<engine::ui::Sprite> vipTypeTextures, allDiscountSprites;
    Ref<Object> removeAdsPurchasedMsg, doubleCoinPurchasedMsg, buyLocationPurchasedMsg;
    std::vector<Ref<engine::ui::Image>> allOfferImages;
    std::vector<Ref<engine::ui::Text>> allOfferTexts, allPetFoodBtnAmountText, allPetFoodBtnDescriptionTexts;
    Ref<engine::ui::Scroll> scroll;
    Ref<Object> fadeImageTop, fadeImageBottom;
    Ref<engine::ui::Rect> bundleSection;
    std::vector<Ref<ExitingBundleCompontes>> allExitingBundleCompontes;
    Ref<SetItemPrice> setItemPrice;

    Action onClose, OnClosingStoreScreen;
    int shownCoins = 0;
    int shownTier = 0;
    /// The store comes up late after an offline start; until then the prices are dashes.
    bool shownPrices = false;
};

} // namespace game
