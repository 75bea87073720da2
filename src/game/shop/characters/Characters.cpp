/*
 * Keeps the rules for owning, paying for and choosing a character. Ownership is in the profile's
 * records, while the choice is in the preferences and is checked against the profile whenever it
 * is read. Buy itself tests neither the lock nor the balance, so a caller has to check both
 * beforehand.
 */
#include "game/shop/characters/Characters.h"

#include "engine/assets/Assets.h"
#include "engine/saves/Preferences.h"
#include "game/backend/modules/UserDetailsModule.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/common/GameConstants.h"
#include "game/meta/achievements/AchievementManager.h"
#include "game/ui/text/PriceColors.h"

namespace game::Characters {

namespace {

/// The second character's dress, whose purchase is an achievement wherever it is bought.
constexpr int CASUAL_OUTFIT = 2;
constexpr double ACHIEVED = 100;

void ReportCasualOutfit() {
    // Set before the report is sent, since setting it afterwards could undo the 0 of a quick
    // answer. A failed report leaves it at 1.
    UserDetail::Profile().casualOutfitPurchasePendingToUpdate = 1;
    AchievementManager::ReportAchievement(AchievementIds::Purchase_Casual_Outfit, ACHIEVED,
                                          [](const std::string&, bool success) {
                                              if (success)
                                                  UserDetail::Profile().casualOutfitPurchasePendingToUpdate = 0;
                                          });
}

} // namespace

int SelectedId() {
    // With nothing stored the choice is character 1. An id that the profile does not have also
    // reads as 1, but stays in the preferences as it is.
    const int stored = engine::Preferences::GetInt(GameConstants::PreferenceKey::OutFitId, 1);
    return UserDetail::Profile().FindCharacter(stored) ? stored : 1;
}

std::string PortraitSprite(int characterId) {
    return fmt::format("portraits/runner_{}", characterId);
}

void StoreSelection(int characterId) {
    engine::Preferences::SetInt(GameConstants::PreferenceKey::OutFitId, characterId);
    engine::Preferences::Save();
}

UserCharacterDetail& Record(int characterId) {
    const auto record = UserDetail::Profile().FindCharacter(characterId);
    // An unknown id throws here, so callers can use the result without a test. They get the record
    // itself and not a copy, which is how Buy can unlock it in place.
    if (!record)
        throw std::out_of_range(fmt::format("there is no character {}", characterId));
    return *record;
}

const UserCharacterDetail& Shipped(int characterId) {
    using Table = std::vector<UserCharacterDetail>;
    static constexpr char FILE_NAME[] = "settings/characters.json";
    const auto load = [] { return std::make_shared<Table>(engine::LoadJsonAsset<Table>(FILE_NAME)); };
    // The file has to list the characters in the order of their ids, as id 1 reads entry 0. An id
    // of 0 or one past the end makes `at` throw.
    return engine::Assets::Cached<Table>(FILE_NAME, load)->at(characterId - 1);
}

bool CanAfford(const UserCharacterDetail& character) {
    return UserDetail::Profile().coinCount >= character.max_count;
}

engine::Color PriceColor(int price, int coins) {
    return PriceColors::For(coins >= price);
}

void Buy(UserCharacterDetail& character, CoinDecreasedTriggerPoint where) {
    UserDetail::SpendCoins(character.max_count, where);
    character.is_character_unlocked = true;
    // This save follows both changes, so it holds the payment together with the unlock.
    UserDetail::GetInstance()->Save();
    // A report that fails is made again after the next download of the profile.
    UserDetailsModule::UpdateCharacterDetail(character.character_id, character.max_count);
    if (character.character_id == CASUAL_OUTFIT)
        ReportCasualOutfit();
}

} // namespace game::Characters
