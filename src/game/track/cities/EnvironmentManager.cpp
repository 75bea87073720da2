/*
 * Keeps the player's city choice in the preferences and the unlocked and viewed flags in the
 * profile. Reads and writes of the flags go through IsSet and Set, which treat a city that the
 * profile does not list as false and leave it unlisted. The threshold checks look up a city's
 * value and change its flag only when the given count has reached it.
 */
#include "game/track/cities/EnvironmentManager.h"

#include "engine/saves/Preferences.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/common/GameConstants.h"

namespace game {

namespace {

using CityFlags = UserData::CityFlags;

bool IsSet(const CityFlags& flags, GameplayRoadTheme city) {
    return flags.contains(city) && flags.at(city);
}

// Never adds a city: for one that the map lacks, the call has no effect, and IsSet still gives
// false afterwards.
void Set(CityFlags& flags, GameplayRoadTheme city, bool value) {
    if (flags.contains(city))
        flags.at(city) = value;
}

} // namespace

GameplayRoadTheme EnvironmentManager::SelectedCity() {
    const auto city =
        static_cast<GameplayRoadTheme>(engine::Preferences::GetInt(GameConstants::PreferenceKey::Environment));
    // Relies on the cities being numbered without gaps from 1 to 5. A stored 0 or 6 falls outside
    // and gives Jeddah.
    return city >= GameplayRoadTheme::Jeddah && city <= GameplayRoadTheme::Riyadh ? city : GameplayRoadTheme::Jeddah;
}

void EnvironmentManager::SelectCity(GameplayRoadTheme city) {
    engine::Preferences::SetInt(GameConstants::PreferenceKey::Environment, static_cast<int>(city));
}

bool EnvironmentManager::IsUnlocked(GameplayRoadTheme city) {
    return IsSet(UserDetail::Profile().environmentDetails, city);
}

bool EnvironmentManager::IsUnlockedAndViewed(GameplayRoadTheme city) {
    // Reads the viewed flag alone, so a caller that cares about the lock asks IsUnlocked too.
    return IsSet(UserDetail::Profile().environmentUnlockedViewDetails, city);
}

// The values have different units, so the count passed with a city must be of that city's kind.
// Jeddah has no case and gets 999999.
int EnvironmentManager::GetEnvironmentUnlockValue(GameplayRoadTheme city) {
    switch (city) {
        case GameplayRoadTheme::Dammam: return DAMMAM_UNLOCK_COUNT;
        case GameplayRoadTheme::Al_Kharj: return ALKHARJ_UNLOCK_COUNT;
        case GameplayRoadTheme::Tabuk: return TABUK_UNLOCK_COUNT;
        case GameplayRoadTheme::Riyadh: return RIYADH_UNLOCK_COUNT;
        default: return DEFAULT_MAX_VALUE;
    }
}

void EnvironmentManager::CheckEnvironmentUnlock(GameplayRoadTheme city, int count) {
    // Reaching the value is enough: Tabuk opens at 500 and stays as it was at 499.
    if (CheckUnlocked(GetEnvironmentUnlockValue(city), count))
        UnlockEnvironment(city);
}

void EnvironmentManager::CheckEnvironmentLock(GameplayRoadTheme city, int count) {
    if (CheckUnlocked(GetEnvironmentUnlockValue(city), count))
        LockEnvironment(city);
}

void EnvironmentManager::UnlockEnvironment(GameplayRoadTheme city) {
    Set(UserDetail::Profile().environmentDetails, city, true);
}

void EnvironmentManager::LockEnvironment(GameplayRoadTheme city) {
    Set(UserDetail::Profile().environmentDetails, city, false);
}

void EnvironmentManager::EnvironmentViewed(GameplayRoadTheme city) {
    Set(UserDetail::Profile().environmentUnlockedViewDetails, city, true);
}

} // namespace game
