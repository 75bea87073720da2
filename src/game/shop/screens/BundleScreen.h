#pragma once

#include "game/services/analytics/TriggerPoints.h"
#include "game/ui/framework/ScreenBase.h"

namespace engine::ui {
class Text;
}

namespace game {

class ExitingBundleCompontes;
class PriceButtons;

/// Offers the five bundles to a player who is short of coins. Set it up after activating it.
class BundleScreen : public ScreenBase {
public:
    static Ref<BundleScreen> GetInstance();
    /// Opens the screen with the text of `messageKey`. `whenClosed` gets whether the player bought, once the screen
    /// has closed.
    static void Offer(std::string_view messageKey, Callback<bool> whenClosed,
                      IapTriggerPoint triggerPoint = IapTriggerPoint::ShopScreen);

    BundleScreen& SetPopUpMessage(std::string_view message);
    void SetTriggerScreen(IapTriggerPoint triggerPoint) { iapTriggerPoint = triggerPoint; }
    /// Gets true after a purchase, and has to close the screen then; false when the player closes it.
    void SetData(Callback<bool> callback) { purchanseCallback = std::move(callback); }

    void ItemPurchase(int index);
    void OnclosebtnClick();
    void OnBackKeyPressed() override { OnclosebtnClick(); }

private:
    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<engine::ui::Text> messageTxt;
    std::vector<Ref<ExitingBundleCompontes>> allExitingBundleCompontes;
    std::vector<Ref<PriceButtons>> bundlePriceButtons;
    Callback<bool> purchanseCallback;
    IapTriggerPoint iapTriggerPoint = IapTriggerPoint::ShopScreen;
};

} // namespace game
