/*
 * Names every saved field of the profile once, and the one list serves both reading and writing.
 * Amounts go through the count helper, which mends a bad number, while flags, texts, ids and
 * nested records go through the plain call. The paths of damaged fields gather in `mended` until
 * `TakeMended` collects them. The strings are the keys inside players' existing files, odd
 * spellings included, so renaming a member must not change its key.
 */
#include "game/backend/profile/UserData.h"

namespace game {

namespace {

/// The Sorrik's first level.
constexpr int FIRST_LEVEL = 1;

} // namespace

void UserData::Fields(engine::JsonFields& f) {
    // Only a read starts a new list. A save made before `TakeMended` is called does not clear the
    // names here.
    if (f.IsReading())
        mended.clear();
    // Each count is earned, bought, spent or counted, and never owed, here and in the records below. A field that a
    // file holds damaged must not cost the player the rest of the profile.
    f.NameMended(mended);
    // Use this for amounts that cannot be negative: a stored coinCount of -5 is read as 0 and its
    // path is noted.
    engine::JsonCounts count = f.Counts();
    f("userName", userName)("facebookAccessToken", facebookAccessToken)("googleId", googleId);
    // The user id is not an amount. If it cannot be read it stays at its default of 0, which means
    // no server user, and is not moved to a nearby number that could be somebody else's id.
    f("gameCenterId", gameCenterId)("country", country)("loginType", loginType)("userId", userId);
    f("isFbLinked", isFbLinked)("isStoredInDataBase", isStoredInDataBase);
    f("isDoneGettingUserData", isDoneGettingUserData)("serverSnapshot", serverSnapshot);
    f("pendingPurchases", pendingPurchases)("grantedTransactions", grantedTransactions);
    count("coinCount", coinCount)("FeatherCount", FeatherCount)("headStartCount", headStartCount);
    count("carpetCount", carpetCount);
    f("isDoubleCoinPurChased", isDoubleCoinPurChased);
    f("isRemoveAdPurchased", isRemoveAdPurchased)("isRiyadWorldPurchased", isRiyadWorldPurchased);
    f("outfitDetail", outfitDetail)("userCharacterDetails", userCharacterDetails);
    f("environmentDetails", environmentDetails)("environmentUnlockedViewDetails", environmentUnlockedViewDetails);
    f("powerUps", powerUps)("powerUpsUpgraded", powerUpsUpgraded);
    count("powerupLevel", powerupLevel);
    count("powerupProgressCount", powerupProgressCount);
    count("xp", xp);
    // The floor here is 1 instead of 0, so a stored level of 0 comes back as 1, where a new player
    // starts. `UpdateXp` depends on it, since it looks up the level below the one just reached.
    f.Count("level", level, FIRST_LEVEL);
    f("sorrikActivatedTime", sorrikActivatedTime);
    count("charmLevel", charmLevel)("enduranceLevel", enduranceLevel)("gripLevel", gripLevel);
    count("focusLevel", focusLevel)("powerLevel", powerLevel)("speedLevel", speedLevel);
    count("highScore", highScore)("highestDistanceTravelled", highestDistanceTravelled);
    count("totalDistanceTravelled", totalDistanceTravelled)("scoremutliplier", scoremutliplier);
    count("powerUpsCollected", powerUpsCollected)("magnetCount", magnetCount)("scoreBoosterCount", scoreBoosterCount);
    count("superJumpCount", superJumpCount)("maxGameSessionTime", maxGameSessionTime);
    count("totalGameSessionTime", totalGameSessionTime)("maxReviveUsedInSingleGame", maxReviveUsedInSingleGame);
    count("totalGameplay", totalGameplay);
    f("sessionManager", sessionManager);
    f("dayValue", dayValue);
    count("dailyRewardTime", dailyRewardTime)("dailyRewardDaycount", dailyRewardDaycount);
    count("collectedItemCount", collectedItemCount)("pendingItemCount", pendingItemCount);
    count("bronzeLampCount", bronzeLampCount)("silverLampCount", silverLampCount)("goldLampCount", goldLampCount);
    f("coinMaxAchievementReached", coinMaxAchievementReached);
    f("powerupMaxAchievementReached", powerupMaxAchievementReached);
    f("distanceMaxAchievementReached", distanceMaxAchievementReached)("isUpgradeonePowerup", isUpgradeonePowerup);
    count("upgradeOnePowerup", upgradeOnePowerup)("maxOutAnyPowerup", maxOutAnyPowerup);
    count("maxOutAllPowerupCount", maxOutAllPowerupCount);
    count("casualOutfitPurchasePendingToUpdate", casualOutfitPurchasePendingToUpdate);
    f("is_vip_user", is_vip_user)("vip_type", vip_type);
    count("remaining_vip_auto_revive", remaining_vip_auto_revive);
    f("currentVipData", currentVipData);
    f("isSelectedEnglishLanguage", isSelectedEnglishLanguage)("gameplayTutorialPlayed", gameplayTutorialPlayed);
    f("menuTutorialPlayed", menuTutorialPlayed)("coinCollectTutorialPlayed", coinCollectTutorialPlayed);
    f("adSource", adSource);
    // The pending amounts are read straight into the members. Their setters would ignore the value
    // whenever the matching flag, read further up, is already true.
    count("coinsPending", coinsPending)("powerupsPending", powerupsPending)("distancePending", distancePending);
    count("lifetimeCoins", lifetimeCoins)("lifetimePowerUps", lifetimePowerUps)("lifetimeDistance", lifetimeDistance);
}

std::vector<std::string> UserData::TakeMended() {
    // The exchange leaves the list empty, so each mended field is handed out once and a second
    // call returns nothing until another read finds damage.
    return std::exchange(mended, {});
}

} // namespace game
