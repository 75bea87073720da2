#pragma once

#include "engine/storage/Json.h"
#include "game/Engine.h"
#include "platform/StoreService.h"

namespace game {

struct ProductInfo {
    std::string id;
    platform::StoreProduct::Kind type{};
    std::string localisedPrice;

    void Fields(engine::JsonFields& f) { f("id", id)("type", type); }
};

/// The game's adapter to the platform store: turns product indices into the store's ids and back. It decides nothing
/// about goods, and every answer goes to `PurchaseController::PurchaseResult`.
class PurchaseScript : public Component {
public:
    static constexpr std::string_view NOT_INITIALIZED = "BuyProductID FAIL. Not initialized.";

    static Ref<PurchaseScript> Instance() { return engine::FindSingleton<PurchaseScript>(); }

    void InitialiseProduct(Callback<bool> initialisingStates);
    bool IsInitialized() const { return isInitialized; }
    void BuyProduct(int pid);
    /// Until then the store delivers the purchase again at every set-up.
    static void CompletePurchase(const platform::StorePurchase& purchase);
    static void RestorePurchases(Callback<bool> done);

    /// -1 for an unknown id.
    int GetIndex(std::string_view id) const;
    const ProductInfo& GetProduct(int index) const { return androidProducts.at(index); }
    /// Empty until the store has initialised, and for an unknown index.
    std::string GetLocalisedAmount(int index) const;

private:
    void Bind(Binder& scene) override;
    void OnCreate() override;

    void OnInitialized();
    void BuyProductID(const std::string& productId);
    void ProcessPurchase(const platform::StorePurchase& purchase);
    void OnPurchaseFailed(const std::string& productId, platform::PurchaseFailure reason);

    std::vector<ProductInfo> androidProducts;
    bool isInitialized = false;
};

} // namespace game
