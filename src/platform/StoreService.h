#pragma once

#include "platform/Services.h"

namespace platform {

struct StoreProduct {
    enum class Kind { Consumable, NonConsumable, Subscription };

    std::string id;
    Kind kind = Kind::Consumable;
    std::string priceText;
};

struct StorePurchase {
    std::string productId, transactionId, receipt;
};

enum class PurchaseFailure { UserCancelled, DuplicateTransaction, ProductUnavailable, Unknown };

class StoreService : public engine::System {
public:
    /// Afterwards, purchases that were never confirmed are delivered again.
    virtual void Connect(std::vector<StoreProduct> products, engine::Callback<bool> done) = 0;
    virtual std::optional<StoreProduct> Product(std::string_view id) const = 0;
    /// The purchase that makes another of this product a duplicate: one that is owned, or not yet confirmed.
    virtual std::optional<StorePurchase> HeldPurchase(std::string_view id) const = 0;
    virtual void Purchase(std::string_view id) = 0;
    virtual void Confirm(const StorePurchase& purchase) = 0;

    engine::Event<const StorePurchase&> onPurchased;
    engine::Event<const std::string& /*productId*/, PurchaseFailure> onPurchaseFailed;
};

} // namespace platform
