/*
 * Looks up characters and power-ups in a profile, works out how long a Sorrik feeding lasts, and
 * keeps the counters behind the achievements. A pending amount is replaced by each write until its
 * flag says the last achievement is reached, while a lifetime total is added to and clamped. The
 * end of a feeding is worked out from the stored text stamp on each call, so no timer has to be
 * kept in step.
 */
#include "game/backend/profile/UserData.h"

#include "engine/dates/DateTime.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/common/GameConstants.h"

namespace game {

namespace {

constexpr int MAX_LIFETIME_COINS = 100000;
constexpr int MAX_LIFETIME_POWERUPS = 1000;
constexpr float MAX_LIFETIME_DISTANCE = 100000;

template <class T>
void AddClamped(T& total, T amount, T limit) {
    // The sum is made in double, so two large ints cannot overflow before the clamp: 99,990 coins
    // plus 25 make 100,015, stored as 100,000. A negative amount stops at 0.
    total = static_cast<T>(std::clamp<double>(static_cast<double>(total) + amount, 0, limit));
}

} // namespace

std::shared_ptr<UserCharacterDetail> UserData::FindCharacter(int characterId) const {
    const auto found = std::ranges::find(userCharacterDetails, characterId, &UserCharacterDetail::character_id);
    return found == userCharacterDetails.end() ? nullptr : *found;
}

const Powerup* UserData::FindPowerup(PowerupType type) const {
    const auto found = std::ranges::find(powerUps, type, &Powerup::powerupType);
    // This points into the vector itself, so it must not be kept across a rebuild of `powerUps`.
    return found == powerUps.end() ? nullptr : &*found;
}

std::optional<engine::DateTime> UserData::SorrikActiveUntil() {
    auto fedAt = engine::DateTime::Parse(sorrikActivatedTime, GameConstants::SorrikFeedDateTimeFormat);
    if (!fedAt) {
        // Older versions left the seconds out.
        fedAt = engine::DateTime::Parse(sorrikActivatedTime, "HH:mm dd MMMM, yyyy");
        if (!fedAt)
            return std::nullopt;
        // The stamp is rewritten in the current format, so the next call succeeds at the first
        // parse. This is why the method cannot be const.
        sorrikActivatedTime = fedAt->Format(GameConstants::SorrikFeedDateTimeFormat);
    }
    return fedAt->AddMinutes(GameConstants::SORRIK_ACTIVE_TIME);
}

bool UserData::IsSorrikActive() {
    const auto end = SorrikActiveUntil();
    return end && engine::WallClock::Now() <= *end;
}

void UserData::SetCoinsCollectedPendingToUpdate(int coins) {
    if (!coinMaxAchievementReached)
        coinsPending = coins;
}

void UserData::SetPowerupCollectedPendingToUpdate(int count) {
    if (!powerupMaxAchievementReached)
        powerupsPending = count;
}

void UserData::SetDistanceCoveredPendingToUpdate(int distance) {
    if (!distanceMaxAchievementReached)
        distancePending = distance;
}

void UserData::AddToTotalCoinCollectedCount(int coins) {
    AddClamped(lifetimeCoins, coins, MAX_LIFETIME_COINS);
}

void UserData::AddToTotalPowerUpCollectedCount(int count) {
    AddClamped(lifetimePowerUps, count, MAX_LIFETIME_POWERUPS);
}

void UserData::AddToTotalDistanceTravelled(float distance) {
    AddClamped(lifetimeDistance, distance, MAX_LIFETIME_DISTANCE);
}

std::vector<std::shared_ptr<UserCharacterDetail>> UserCharacterDetail::GetLockedCharacter(CharacterUnLockType type) {
    auto characters = UserDetail::Profile().userCharacterDetails;
    // Only the copied list shrinks. Its pointers still lead to the profile's own records, so a
    // change made through them changes the profile.
    std::erase_if(characters,
                  [&](const auto& each) { return each->unlock_type != type || each->is_character_unlocked; });
    return characters;
}

} // namespace game
