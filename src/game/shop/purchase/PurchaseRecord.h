#pragma once

#include "engine/storage/Json.h"
#include "game/services/analytics/TriggerPoints.h"

namespace game {

/// What a consumable product gives.
struct Goods {
    int coins = 0;
    int feathers = 0;
    int headStarts = 0;
    int carpets = 0;
    int xp = 0;

    void Fields(engine::JsonFields& f) {
        f("coins", coins)("feathers", feathers)("headStarts", headStarts)("carpets", carpets)("xp", xp);
    }
    bool operator==(const Goods&) const = default;
};

/// A purchase that has been paid for. It is part of the profile, so that one write both adds the goods and strikes
/// the record.
struct PurchaseRecord {
    std::string transactionId;
    std::string receipt;
    int productIndex = 0;
    int masterIapId = 0;
    int amount = 0;
    /// The buyer; 0 before the first sign-in, which then adopts it.
    int userId = 0;
    Goods goods;
    /// Where it was bought, for the analytics of a delivery that comes after its buyer has gone.
    IapTriggerPoint triggerPoint = IapTriggerPoint::ShopScreen;
    /// The profile has it already, and only the server has yet to hear whose it is.
    bool isGranted = false;

    void Fields(engine::JsonFields& f) {
        f("transactionId", transactionId)("receipt", receipt)("productIndex", productIndex);
        f("masterIapId", masterIapId)("amount", amount)("userId", userId)("goods", goods)("isGranted", isGranted);
        f("triggerPoint", triggerPoint);
    }
};

} // namespace game
