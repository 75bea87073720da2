#pragma once

#include "engine/ui/Sprite.h"
#include "game/shop/upsell/BaseDynamicPopUp.h"

namespace engine::ui {
class Image;
}

namespace game {

/// Offers coins to a player who is short of some. It never queues: the screen that refused the purchase opens it.
class IapDynamicPopUp : public BaseDynamicPopUp {
public:
    IapDynamicPopUp() : BaseDynamicPopUp(DpPopUpType::Iap) {}
    void ValidateAndEnqueue() override {}

private:
    void OnCreate() override;
    /// `callback` runs when the pop-up closes; at once when there is none to show.
    void ActivateIapPopUp(int requiredCoins, Action callback);
};

struct BundleInfo {
    engine::ui::Sprite icon;
    /// The store's product index.
    int androidIapId = 0;
    int coins = 0;
};

class BundleItem : public Component {
public:
    /// The coins of the bundle that was shown last.
    static inline Global<int> Coins;

    void Initialize(const BundleInfo& bundle);

private:
    void Bind(Binder& scene) override;
    void OnBuyBtnClick();

    Ref<engine::ui::Image> bundleImage;
    Ref<engine::ui::Text> bundleCost, coins;
    BundleInfo info;
};

class IapDynamicPopUpScreen : public DynamicPopUpScreen {
public:
    void SetRequiredCoins(int missing) { requiredCoins = missing; }
    /// The one nearest in size to what is missing; the earlier of two that are as near.
    const BundleInfo& GetFeasibleBundle() const;

private:
    void Bind(Binder& scene) override;
    void OnEnable() override;

    Ref<BundleItem> bundlePrefab;
    std::vector<BundleInfo> bundles;
    int requiredCoins = 0;
};

} // namespace game
