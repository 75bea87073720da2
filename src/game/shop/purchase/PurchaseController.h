// PROVISIONAL
#pragma once

#include "game/Engine.h"
#include "game/services/analytics/TriggerPoints.h"

namespace game {

class PurchaseController : public Component {
public:
    static Ref<PurchaseController> Instance() { return engine::FindSingleton<PurchaseController>(); }

    void PurchaseNonConsumableProduct(int /*index*/, Callback<bool> done, IapTriggerPoint) { done(false); }
    void ResetNonConsumableState() { SetNonConsumableState(false, false); }
    void SetNonConsumableState(bool adsRemoved, bool doubleCoins) {
        isAdsRemoved = adsRemoved;
        isDoubleCoin = doubleCoins;
    }

    bool isAdsRemoved = false;
    bool isDoubleCoin = false;
    bool isRiyadPurchased = false;
    void InitialiseIAP() {}
};

} // namespace game
