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

} // namespace game
