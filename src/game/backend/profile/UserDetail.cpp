/*
 * Holds the player's profile, loads it at creation, completes it and writes it back to disk.
 * Without a usable file the profile gets a new player's defaults. A loaded one keeps what it has,
 * and only its missing power-ups, characters and cities are filled in, from the same tables and
 * assets that the defaults use. The profile is saved on pause and after an upgrade, and a failed
 * save books a retry. Character records are shared with other code, so a reset overwrites them in
 * place.
 */
#include "game/backend/profile/UserDetail.h"

#include "engine/base/Saturating.h"
#include "engine/saves/DataFolder.h"
#include "engine/saves/Preferences.h"
#include "engine/scene/Binder.h"
#include "engine/time/Delay.h"
#include "game/backend/profile/SaveGameData.h"
#include "game/core/common/GameConstants.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"
#include "game/meta/race/RunEventDetails.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/track/cities/EnvironmentScriptableObject.h"

namespace game {

REGISTER_COMPONENT(UserDetail);

namespace {

constexpr int STARTING_FEATHERS = 5;
constexpr int STARTING_CARPETS = 5;
constexpr float SAVE_RETRY_SECONDS = 5;

// The texts may be left out, as for the last two kinds, and are then empty strings, not null.
struct PowerupKind {
    PowerupType type;
    const char* name = "";
    const char* description = "";
};

/// In the order of the profile's list.
constexpr std::array<PowerupKind, Powerup::COUNT> POWERUP_KINDS{{
    {PowerupType::Shield, "Besht Shield", "Protects you from obstacles, for a short duration."},
    {PowerupType::FlyingSandal, "Flying Sandals", "Lets you fly above obstacles, for a short duration."},
    {PowerupType::CoinMagnet, "Coin Magnet", "Automatically collects coins nearby, for a short duration"},
    {PowerupType::DoubleCoins, "Double Coin", "Doubles all coins collected, for a short duration."},
    {PowerupType::Headstart, "Head-starts", "Gives you a small boost at the start of your run."},
    {PowerupType::ScoreBooster},
    {PowerupType::SuperJump},
}};

std::filesystem::path SavePath() {
    return engine::DataFolder::Path("User_data_7/userdata_1.dat");
}

// The asset is loaded again on each call, so the caller gets its own copy and may change it
// freely.
std::vector<UserCharacterDetail> ShippedCharacters() {
    return engine::LoadJsonAsset<std::vector<UserCharacterDetail>>("settings/characters.json");
}

} // namespace

void UserDetail::OnCreate() {
    GameController::OnPrepareRun.Add({this, &UserDetail::ForgetStoredRun});
    // Whatever the player gains or spends outside a run is kept at once, so that a crash cannot take it back.
    EventConstants::ItemsModified.AddListener({this, &UserDetail::SaveGoods});
    // The handlers above are added before this point, because the path for a new player returns
    // early.
    std::optional<UserData> saved = SaveGameData::RetrieveuserDetail(SavePath());
    if (!saved) {
        InitialiseUserDetail();
        return;
    }
    userData = std::move(*saved);
    // What a damaged file could not give back is made afresh, as for a new player.
    AddMissingPowerUps();
    AddMissingCharacters();
    AddMissingCities();
    RunEventDetails::Load();
    // This comes after the missing power-ups are added, so that saved and new entries alike end up
    // within the allowed levels.
    InitializePowerUp(userData);
    userData.sessionManager.CreateSessionId(engine::Preferences::GetInt(GameConstants::PreferenceKey::UserId));
}

void UserDetail::SpendCoins(int coins, CoinDecreasedTriggerPoint where) {
    UserData& profile = Profile();
    profile.coinCount -= coins;
    // The report follows the subtraction, so it carries the new balance: 500 coins less 120 are
    // reported as 380 left and 120 spent.
    AnalyticManager::ReportCoinsDecreased(profile.coinCount, where, coins);
}

void UserDetail::OnApplicationPause(bool paused) {
    // A mobile system may end a paused app without further notice, so this can be the last chance
    // to save.
    if (paused)
        Save();
}

bool UserDetail::Save() {
    // The exchange runs only after a failure, and it books a retry only if none was due. Several
    // failed saves within the five seconds therefore lead to one retry, not to a pile of them.
    const bool isSaved = SaveGameData::SaveUserDetail(userData, SavePath());
    // A full disk may have room again soon. Meanwhile the player is told that nothing is kept.
    if (!isSaved && !std::exchange(isRetryDue, true))
        engine::CallAfter(SAVE_RETRY_SECONDS, {this, &UserDetail::RetrySave}, engine::Timeline::Real);
    return isSaved;
}

void UserDetail::RetrySave() {
    // The flag is cleared before saving, so that another failure can book the next retry.
    // Otherwise the first failed retry would be the last.
    isRetryDue = false;
    Save();
}

void UserDetail::InitialiseUserDetail() {
    InitialisePowerUpDetail();
    InitializeUserDetail();
}

// The profile is reset field by field, not replaced, so whatever is not named here keeps its
// value. Pending purchases and granted transactions rely on this to outlast a log-out. A new field
// that must not pass to the next user needs a line here.
void UserDetail::InitializeUserDetail() {
    UserData& data = userData;
    // These defaults are nobody's progress, so they can never be uploaded over a known user's.
    data.userId = 0;
    data.loginType = 0;
    data.isFbLinked = data.isDoneGettingUserData = false;
    data.coinCount = data.headStartCount = data.highScore = data.highestDistanceTravelled = 0;
    data.FeatherCount = STARTING_FEATHERS;
    data.carpetCount = STARTING_CARPETS;
    data.xp = 0;
    data.level = 1;
    data.gripLevel = data.focusLevel = data.powerLevel = data.speedLevel = data.charmLevel = data.enduranceLevel = 0;
    data.gameplayTutorialPlayed = data.menuTutorialPlayed = data.coinCollectTutorialPlayed = 0;
    data.scoremutliplier = 1;
    data.isSelectedEnglishLanguage = true;
    data.outfitDetail.clear();
    InitialiseCharacterDetail();
    InitEnvironmetDetails();
    data.sessionManager.CreateSessionId();
    data.sessionManager.ClearSessionData();
}

void UserDetail::InitialisePowerUpDetail() {
    // The waiting upgrade ids belong to the levels being thrown away, so they go too.
    userData.powerUpsUpgraded.clear();
    MakePowerUps();
}

void UserDetail::MakePowerUps() {
    // Clearing the vector invalidates every pointer that `FindPowerup` has handed out.
    userData.powerUps.clear();
    for (const PowerupKind& kind : POWERUP_KINDS)
        SetPowerUpNameandDescription(userData.powerUps.emplace_back(Powerup{.powerupType = kind.type}));
}

// Rebuilds the list in table order with one entry for each kind, moving in the first saved match
// or making a new one. A file that holds CoinMagnet, Shield and a second Shield yields Shield, a
// new FlyingSandal, CoinMagnet and then four new entries. Duplicates and types outside the table
// are dropped.
void UserDetail::AddMissingPowerUps() {
    std::vector<Powerup> powerUps;
    for (const PowerupKind& kind : POWERUP_KINDS) {
        const auto saved = std::ranges::find(userData.powerUps, kind.type, &Powerup::powerupType);
        if (saved != userData.powerUps.end())
            powerUps.push_back(std::move(*saved));
        else
            SetPowerUpNameandDescription(powerUps.emplace_back(Powerup{.powerupType = kind.type}));
    }
    userData.powerUps = std::move(powerUps);
}

void UserDetail::InitialiseCharacterDetail() {
    std::vector<std::shared_ptr<UserCharacterDetail>> characters;
    for (const UserCharacterDetail& shipped : ShippedCharacters()) {
        // A known character's record is overwritten, not replaced, so code that kept a pointer to
        // it sees the reset values.
        const auto known = userData.FindCharacter(shipped.character_id);
        *characters.emplace_back(known ? known : std::make_shared<UserCharacterDetail>()) = shipped;
    }
    // The new list goes in only after the loop, since `FindCharacter` searches the old one until
    // then. Characters that are no longer shipped drop out here.
    userData.userCharacterDetails = std::move(characters);
    engine::Preferences::SetInt(GameConstants::PreferenceKey::OutFitId, 1);
    // The broadcast comes last, so that listeners find the new list and the stored outfit id
    // already in place.
    EventConstants::CharacterChange.Broadcast(1);
}

void UserDetail::AddMissingCharacters() {
    auto& characters = userData.userCharacterDetails;
    for (const UserCharacterDetail& shipped : ShippedCharacters())
        if (!userData.FindCharacter(shipped.character_id))
            characters.push_back(std::make_shared<UserCharacterDetail>(shipped));
    // Added characters land at the end, and the sort restores the id order that the profile
    // promises.
    std::ranges::stable_sort(characters, {}, &UserCharacterDetail::character_id);
}

void UserDetail::InitEnvironmetDetails() {
    // Both maps are emptied first, or cities that are no longer shipped would stay in them.
    userData.environmentDetails.clear();
    userData.environmentUnlockedViewDetails.clear();
    for (const auto& city : EnvironmentScriptableObject::LoadAll()) {
        userData.environmentDetails[city.environmentType] = city.isUnlocked;
        userData.environmentUnlockedViewDetails[city.environmentType] = city.isViewed;
    }
}

void UserDetail::AddMissingCities() {
    for (const auto& city : EnvironmentScriptableObject::LoadAll()) {
        // `try_emplace` leaves an existing entry alone, so a city the player has unlocked stays
        // unlocked even where the asset says it is locked. The two maps are filled separately, as
        // either may lack a city.
        userData.environmentDetails.try_emplace(city.environmentType, city.isUnlocked);
        userData.environmentUnlockedViewDetails.try_emplace(city.environmentType, city.isViewed);
    }
}

void UserDetail::InitializePowerUp(UserData& data) {
    for (Powerup& powerup : data.powerUps)
        powerup.level = std::clamp(powerup.level, PowerupDefaultLevel, Powerup::MAX_LEVEL);
}

PowerupType UserDetail::GetPoweruptype(int position) {
    // The range is checked before `at`, which would throw: position 6 gives SuperJump, while 7 and
    // -1 give `NONE`.
    return position >= 0 && position < Powerup::COUNT ? POWERUP_KINDS.at(position).type : PowerupType::NONE;
}

void UserDetail::SetPowerUpNameandDescription(Powerup& powerup) {
    const auto kind = std::ranges::find(POWERUP_KINDS, powerup.powerupType, &PowerupKind::type);
    // A type without a table row keeps the texts it already has.
    if (kind == POWERUP_KINDS.end())
        return;
    powerup.powerupName = kind->name;
    powerup.description = kind->description;
}

void UserDetail::UpdatePowerUp(PowerupType type) {
    for (Powerup& powerup : userData.powerUps) {
        if (powerup.powerupType != type)
            continue;
        powerup.SetLevel(powerup.level + 1);
        engine::AddSaturating(userData.powerupProgressCount, 1);
    }
    // The save comes once, after the loop, and also runs when no entry has the given type.
    Save();
}

} // namespace game
