/*
 * Describes the benefits of one VIP tier, with a field list for reading and writing them as JSON.
 */
#pragma once

#include "engine/storage/Json.h"

namespace game {

// The order matters: StoreData does arithmetic on these values as plain numbers, and a tier's `id`
// is its value here less one, so Platinum is 2 with `id` 1.
enum class eVIPType { Default, Gold, Platinum, Diamond };

/// What one VIP tier gives. `id` is 0 for Gold, and the "percents" are fractions: 0.05 is 5 %.
struct VIPData {
    int id = 0;
    bool isNoAdAvilable = false;
    bool isVipBadgeAvilable = false;
    bool isVipLeaderboardAvilable = false;
    int petMothlyCount = 0;
    int petDailyCount = 0;
    float extraLoginAndTaskRewardPercent = 0;
    float discountPercentOnIap = 0;
    float discountPercentOnPetFood = 0;
    int freeReviveCountOnEveryRun = 0;
    float extraXpPercent = 0;
    bool enableSpecialOutfitAndCarpet = false;
    bool enableSpecialOutfitAndGoldenSorrik = false;

    // The strings are the JSON keys, so their spelling has to stay as it is for existing data to
    // match, even if a member is renamed. A new member must be added here too, or it won't be
    // carried over.
    void Fields(engine::JsonFields& f) {
        f("id", id)("isNoAdAvilable", isNoAdAvilable)("isVipBadgeAvilable", isVipBadgeAvilable);
        f("isVipLeaderboardAvilable", isVipLeaderboardAvilable)("petMothlyCount", petMothlyCount);
        f("petDailyCount", petDailyCount)("extraLoginAndTaskRewardPercent", extraLoginAndTaskRewardPercent);
        f("discountPercentOnIap", discountPercentOnIap)("discountPercentOnPetFood", discountPercentOnPetFood);
        f("freeReviveCountOnEveryRun", freeReviveCountOnEveryRun)("extraXpPercent", extraXpPercent);
        f("enableSpecialOutfitAndCarpet", enableSpecialOutfitAndCarpet);
        f("enableSpecialOutfitAndGoldenSorrik", enableSpecialOutfitAndGoldenSorrik);
    }
};

} // namespace game
