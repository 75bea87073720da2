#pragma once

#include "game/shop/vip/VIPData.h"

#include <array>

namespace game {

/// The three VIP tiers. A tier is an `eVIPType` as a number: 0 for none, then 1 to 3.
class StoreData {
public:
    /// By tier, less one.
    static const std::array<VIPData, 3> all3VIPPurchases;

    /// The player's; 0 also when the profile's number makes no sense.
    static int ActiveTier();
    static std::optional<VIPData> ActiveVipData();
    /// 0 for a product that is no tier.
    static int TierOfProduct(int index);
    /// In the profile only.
    static void SetTier(int tier);
};

} // namespace game
