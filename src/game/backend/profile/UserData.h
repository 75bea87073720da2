#pragma once

#include "engine/base/Saturating.h"
#include "engine/dates/DateTime.h"
#include "game/backend/models/UserCharacterDetail.h"
#include "game/backend/profile/Powerup.h"
#include "game/services/device/SessionManager.h"
#include "game/shop/purchase/PurchaseRecord.h"
#include "game/shop/vip/VIPData.h"
#include "game/track/cities/GameplayRoadTheme.h"

#include <map>

namespace game {

/// The ad network that the server has picked for this player.
enum class AdSource : std::int16_t { First, Second, Third };

/// The player's whole profile. `UserDetail` owns it; everybody reads and writes its fields.
class UserData {
public:
    using CityFlags = std::map<GameplayRoadTheme, bool>;

    int LampCount() const {
        return engine::SaturatingSum(engine::SaturatingSum(bronzeLampCount, silverLampCount), goldLampCount);
    }
    bool IsMenuTutorialCompleted() const { return menuTutorialPlayed == 1; }
    void MakeMenuTutorialCompleted() { menuTutorialPlayed = 1; }
    /// The top VIP tier brings it.
    bool HasGoldenSorrik() const { return is_vip_user && vip_type == 3; }
    /// Null for an unknown id.
    std::shared_ptr<UserCharacterDetail> FindCharacter(int characterId) const;
    /// Null for a type that cannot be upgraded.
    const Powerup* FindPowerup(PowerupType type) const;

    /// When the last feeding runs out; empty when there was none, or its stamp cannot be read.
    std::optional<engine::DateTime> SorrikActiveUntil();
    /// Whether the last feeding still holds.
    bool IsSorrikActive();
    /// Adds experience, and celebrates the levels that it earns.
    void UpdateXp(int uXP);

    // What the achievements have not been told yet. A write is ignored once the last achievement is reached.
    int coinsCollectedPendingToUpdate() const { return coinsPending; }
    int powerupCollectedPendingToUpdate() const { return powerupsPending; }
    int distanceCoveredPendingToUpdate() const { return distancePending; }
    void SetCoinsCollectedPendingToUpdate(int coins);
    void SetPowerupCollectedPendingToUpdate(int count);
    void SetDistanceCoveredPendingToUpdate(int distance);

    // Lifetime totals for the achievements; each stops at its last threshold.
    int TotalCoinCollectedCount() const { return lifetimeCoins; }
    int TotalPowerUpCollectedCount() const { return lifetimePowerUps; }
    float TotalDistanceTravelled() const { return lifetimeDistance; }
    void AddToTotalCoinCollectedCount(int coins);
    void AddToTotalPowerUpCollectedCount(int count);
    void AddToTotalDistanceTravelled(float distance);

    /// What the save file holds: everything but the credentials.
    void Fields(engine::JsonFields& f);
    /// The fields that the last reading found damaged, by their paths ("coinCount", "powerUps.duration"): each count
    /// (below zero, a fraction, too large or no number) was read as the nearest sound value, and any other field that
    /// could not be read kept its default.
    std::vector<std::string> TakeMended();

    // Identity, as the server knows it.
    std::string userName;
    /// The social network's user id, despite its name; "0" or empty when there is none.
    std::string facebookAccessToken;
    std::string googleId;
    std::string gameCenterId;
    std::string deviceId;
    std::string androidPushToken;
    std::string iosPushtoken;
    std::string accessToken;
    std::string country;
    int loginType = 0;
    /// The server user whose progress this is; 0 until one has adopted it.
    int userId = 0;
    bool isFbLinked = false;
    bool isStoredInDataBase = false;
    bool isDoneGettingUserData = false;
    /// What the server had when last heard from; see `ProfileSync`.
    engine::Json serverSnapshot;

    // What the player owns.
    int coinCount = 0;
    int FeatherCount = 0;
    int headStartCount = 0;
    int carpetCount = 0;
    bool isDoubleCoinPurChased = false;
    bool isRemoveAdPurchased = false;
    bool isRiyadWorldPurchased = false;
    std::vector<UserOutfitDetail> outfitDetail;
    /// In id order, never empty. The records are updated in place, so they may be kept.
    std::vector<std::shared_ptr<UserCharacterDetail>> userCharacterDetails;
    /// Which cities are unlocked, and which of those unlocks the player has seen.
    CityFlags environmentDetails;
    CityFlags environmentUnlockedViewDetails;

    // Purchases. They outlast a log-out, since each knows its buyer.
    std::vector<PurchaseRecord> pendingPurchases;
    /// The consumables that have been granted, should the store deliver one again.
    std::vector<std::string> grantedTransactions;

    // Power-ups.
    /// Always seven, in the order of `Powerup::PowerupType`.
    std::vector<Powerup> powerUps;
    /// The ids of upgrades that the server has not had yet.
    std::vector<int> powerUpsUpgraded;
    std::map<int, int> powerupLevel;
    int powerupProgressCount = 0;

    // The Sorrik.
    int xp = 0;
    int level = 0;
    std::string sorrikActivatedTime;
    int charmLevel = 0;
    int enduranceLevel = 0;
    int gripLevel = 0;
    int focusLevel = 0;
    int powerLevel = 0;
    int speedLevel = 0;

    // Scores and statistics.
    int highScore = 0;
    int highestDistanceTravelled = 0;
    int totalDistanceTravelled = 0;
    int scoremutliplier = 0;
    int powerUpsCollected = 0;
    int magnetCount = 0;
    int scoreBoosterCount = 0;
    int superJumpCount = 0;
    int maxGameSessionTime = 0;
    int totalGameSessionTime = 0;
    int maxReviveUsedInSingleGame = 0;
    int totalGameplay = 0;
    SessionManager sessionManager;

    // Daily rewards and tasks.
    int dayValue = 0;
    int dailyRewardTime = 0;
    int dailyRewardDaycount = 0;
    int collectedItemCount = 0;
    int pendingItemCount = 0;
    int bronzeLampCount = 0;
    int silverLampCount = 0;
    int goldLampCount = 0;

    // Achievements.
    bool coinMaxAchievementReached = false;
    bool powerupMaxAchievementReached = false;
    bool distanceMaxAchievementReached = false;
    bool isUpgradeonePowerup = false;
    int upgradeOnePowerup = 0;
    int maxOutAnyPowerup = 0;
    int maxOutAllPowerupCount = 0;
    int casualOutfitPurchasePendingToUpdate = 0;

    // VIP.
    bool is_vip_user = false;
    int vip_type = 0;
    int remaining_vip_auto_revive = 1;
    std::optional<VIPData> currentVipData;

    // Language, tutorials (1 once played) and ads.
    /// A new player's language, which a profile that cannot say which it is plays in too.
    bool isSelectedEnglishLanguage = true;
    int gameplayTutorialPlayed = 0;
    int menuTutorialPlayed = 0;
    int coinCollectTutorialPlayed = 0;
    AdSource adSource{};
    bool isAdSourceInitialised = false;

private:
    int coinsPending = 0;
    int powerupsPending = 0;
    int distancePending = 0;
    int lifetimeCoins = 0;
    int lifetimePowerUps = 0;
    float lifetimeDistance = 0;
    std::vector<std::string> mended;
};

} // namespace game
