#include "game/backend/profile/UserData.h"

namespace game {

void UserData::Fields(engine::JsonFields& f) {
    f("userName", userName)("facebookAccessToken", facebookAccessToken)("googleId", googleId);
    f("gameCenterId", gameCenterId)("country", country)("loginType", loginType)("userId", userId);
    f("isFbLinked", isFbLinked)("isStoredInDataBase", isStoredInDataBase);
    f("isDoneGettingUserData", isDoneGettingUserData)("serverSnapshot", serverSnapshot);
    f("pendingPurchases", pendingPurchases)("grantedTransactions", grantedTransactions);
    f("coinCount", coinCount)("FeatherCount", FeatherCount)("headStartCount", headStartCount);
    f("carpetCount", carpetCount)("isDoubleCoinPurChased", isDoubleCoinPurChased);
    f("isRemoveAdPurchased", isRemoveAdPurchased)("isRiyadWorldPurchased", isRiyadWorldPurchased);
    f("outfitDetail", outfitDetail)("userCharacterDetails", userCharacterDetails);
    f("environmentDetails", environmentDetails)("environmentUnlockedViewDetails", environmentUnlockedViewDetails);
    f("powerUps", powerUps)("powerUpsUpgraded", powerUpsUpgraded)("powerupLevel", powerupLevel);
    f("powerupProgressCount", powerupProgressCount);
    f("xp", xp)("level", level)("sorrikActivatedTime", sorrikActivatedTime)("charmLevel", charmLevel);
    f("enduranceLevel", enduranceLevel)("gripLevel", gripLevel)("focusLevel", focusLevel);
    f("powerLevel", powerLevel)("speedLevel", speedLevel);
    f("highScore", highScore)("highestDistanceTravelled", highestDistanceTravelled);
    f("totalDistanceTravelled", totalDistanceTravelled)("scoremutliplier", scoremutliplier);
    f("powerUpsCollected", powerUpsCollected)("magnetCount", magnetCount)("scoreBoosterCount", scoreBoosterCount);
    f("superJumpCount", superJumpCount)("maxGameSessionTime", maxGameSessionTime);
    f("totalGameSessionTime", totalGameSessionTime)("maxReviveUsedInSingleGame", maxReviveUsedInSingleGame);
    f("totalGameplay", totalGameplay)("sessionManager", sessionManager);
    f("dayValue", dayValue)("dailyRewardTime", dailyRewardTime)("dailyRewardDaycount", dailyRewardDaycount);
    f("collectedItemCount", collectedItemCount)("pendingItemCount", pendingItemCount);
    f("bronzeLampCount", bronzeLampCount)("silverLampCount", silverLampCount)("goldLampCount", goldLampCount);
    f("coinMaxAchievementReached", coinMaxAchievementReached);
    f("powerupMaxAchievementReached", powerupMaxAchievementReached);
    f("distanceMaxAchievementReached", distanceMaxAchievementReached)("isUpgradeonePowerup", isUpgradeonePowerup);
    f("upgradeOnePowerup", upgradeOnePowerup)("maxOutAnyPowerup", maxOutAnyPowerup);
    f("maxOutAllPowerupCount", maxOutAllPowerupCount);
    f("casualOutfitPurchasePendingToUpdate", casualOutfitPurchasePendingToUpdate);
    f("is_vip_user", is_vip_user)("vip_type", vip_type)("remaining_vip_auto_revive", remaining_vip_auto_revive);
    f("currentVipData", currentVipData);
    f("isSelectedEnglishLanguage", isSelectedEnglishLanguage)("gameplayTutorialPlayed", gameplayTutorialPlayed);
    f("menuTutorialPlayed", menuTutorialPlayed)("coinCollectTutorialPlayed", coinCollectTutorialPlayed);
    f("adSource", adSource);
    f("coinsPending", coinsPending)("powerupsPending", powerupsPending)("distancePending", distancePending);
    f("lifetimeCoins", lifetimeCoins)("lifetimePowerUps", lifetimePowerUps)("lifetimeDistance", lifetimeDistance);
}

std::vector<std::string_view> UserData::ClearNegativeCounts() {
    // Each is earned, bought, spent or counted, and never owed.
    static constexpr std::pair<std::string_view, int UserData::*> COUNTS[] = {
        {"coinCount", &UserData::coinCount},
        {"FeatherCount", &UserData::FeatherCount},
        {"headStartCount", &UserData::headStartCount},
        {"carpetCount", &UserData::carpetCount},
        {"powerupProgressCount", &UserData::powerupProgressCount},
        {"xp", &UserData::xp},
        {"charmLevel", &UserData::charmLevel},
        {"enduranceLevel", &UserData::enduranceLevel},
        {"gripLevel", &UserData::gripLevel},
        {"focusLevel", &UserData::focusLevel},
        {"powerLevel", &UserData::powerLevel},
        {"speedLevel", &UserData::speedLevel},
        {"highScore", &UserData::highScore},
        {"highestDistanceTravelled", &UserData::highestDistanceTravelled},
        {"totalDistanceTravelled", &UserData::totalDistanceTravelled},
        {"powerUpsCollected", &UserData::powerUpsCollected},
        {"magnetCount", &UserData::magnetCount},
        {"scoreBoosterCount", &UserData::scoreBoosterCount},
        {"superJumpCount", &UserData::superJumpCount},
        {"maxGameSessionTime", &UserData::maxGameSessionTime},
        {"totalGameSessionTime", &UserData::totalGameSessionTime},
        {"maxReviveUsedInSingleGame", &UserData::maxReviveUsedInSingleGame},
        {"totalGameplay", &UserData::totalGameplay},
        {"dailyRewardDaycount", &UserData::dailyRewardDaycount},
        {"collectedItemCount", &UserData::collectedItemCount},
        {"pendingItemCount", &UserData::pendingItemCount},
        {"bronzeLampCount", &UserData::bronzeLampCount},
        {"silverLampCount", &UserData::silverLampCount},
        {"goldLampCount", &UserData::goldLampCount},
        {"upgradeOnePowerup", &UserData::upgradeOnePowerup},
        {"maxOutAnyPowerup", &UserData::maxOutAnyPowerup},
        {"maxOutAllPowerupCount", &UserData::maxOutAllPowerupCount},
        {"remaining_vip_auto_revive", &UserData::remaining_vip_auto_revive},
        {"coinsPending", &UserData::coinsPending},
        {"powerupsPending", &UserData::powerupsPending},
        {"distancePending", &UserData::distancePending},
        {"lifetimeCoins", &UserData::lifetimeCoins},
        {"lifetimePowerUps", &UserData::lifetimePowerUps},
    };
    std::vector<std::string_view> cleared;
    for (const auto& [name, count] : COUNTS)
        if (this->*count < 0) {
            this->*count = 0;
            cleared.push_back(name);
        }
    if (lifetimeDistance < 0) {
        lifetimeDistance = 0;
        cleared.push_back("lifetimeDistance");
    }
    return cleared;
}

} // namespace game
