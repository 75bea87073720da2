/*
 * Holds the benefits of the VIP tiers and translates between product index, tier number and the
 * profile's VIP fields. Readers go through ActiveTier, which checks the profile before the number
 * is used as an index.
 */
#include "game/shop/vip/StoreData.h"

#include "game/backend/profile/UserDetail.h"
#include "game/shop/purchase/Products.h"

namespace game {

namespace {

constexpr int DAYS_PER_MONTH = 30;

/// One fraction serves for the login extra and both discounts.
constexpr VIPData Tier(int id, int monthlyPetFood, float bonus, int freeRevives, float extraXp) {
    // The daily count is a whole-number division, so 60 a month gives 2 a day and any remainder
    // would be dropped.
    return {.id = id,
            .isNoAdAvilable = true,
            .isVipBadgeAvilable = true,
            .isVipLeaderboardAvilable = true,
            .petMothlyCount = monthlyPetFood,
            .petDailyCount = monthlyPetFood / DAYS_PER_MONTH,
            .extraLoginAndTaskRewardPercent = bonus,
            .discountPercentOnIap = bonus,
            .discountPercentOnPetFood = bonus,
            .freeReviveCountOnEveryRun = freeRevives,
            .extraXpPercent = extraXp,
            .enableSpecialOutfitAndCarpet = id >= 1,
            .enableSpecialOutfitAndGoldenSorrik = id >= 2};
}

} // namespace

const std::array<VIPData, 3> StoreData::all3VIPPurchases{Tier(0, 30, 0.05f, 1, 0), Tier(1, 60, 0.1f, 3, 0.1f),
                                                         Tier(2, 90, 0.2f, 7, 0.25f)};

int StoreData::ActiveTier() {
    const UserData& profile = UserDetail::Profile();
    // A stored type of 4 fails this test and counts as no tier, which keeps `tier - 1` within the
    // table.
    const bool isTier = profile.vip_type >= 1 && profile.vip_type <= std::ssize(all3VIPPurchases);
    return profile.is_vip_user && isTier ? profile.vip_type : 0;
}

std::optional<VIPData> StoreData::ActiveVipData() {
    const int tier = ActiveTier();
    return tier > 0 ? std::optional(all3VIPPurchases.at(tier - 1)) : std::nullopt;
}

// Relies on the VIP products having consecutive indices in tier order, starting with Gold: Gold
// gives 1, the next gives 2.
int StoreData::TierOfProduct(int index) {
    return Products::IsVip(index) ? index - Products::VIP_GOLD + 1 : 0;
}

void StoreData::SetTier(int tier) {
    UserData& profile = UserDetail::Profile();
    profile.is_vip_user = tier > 0;
    profile.vip_type = tier;
    // Comes last because ActiveVipData reads the two fields just set; for tier 0 it leaves the
    // data empty.
    profile.currentVipData = ActiveVipData();
}

} // namespace game
