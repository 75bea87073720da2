/*
 * Brings the server's replies into the local profile. SetUserDetail first clears what belonged to
 * a previous user, then copies the plain values and merges cities and characters, and finally asks
 * for the characters once more. That second reply is merged too, and unlocks which exist only here
 * are reported back to the server. Merging only adds unlocks, so the clearing has to come first
 * when the user changes.
 */
#include "game/backend/profile/UserDetail.h"

#include "engine/saves/Preferences.h"
#include "game/backend/models/LegacyModels.h"
#include "game/backend/models/PowerUpModels.h"
#include "game/backend/profile/ProfileSync.h"
#include "game/backend/rest/RestApiManager.h"
#include "game/core/common/GameConstants.h"
#include "game/core/flow/EventConstants.h"
#include "game/hud/run/UIHandler.h"
#include "game/track/cities/EnvironmentManager.h"
#include "game/track/road/RoadController.h"
#include "game/ui/text/Localizer.h"

namespace game {

namespace {

using ProfileSync::IsSignedInUser;

/// Past the modules' one-shot events, whose handlers are waiting for replies of their own.
void SendQuietly(const Parameters& parameters) {
    // Both callbacks are empty, so a lost report goes unnoticed here; ReportMissedUnlocks sends it
    // again when a later reply still lacks the unlock.
    RestApiManager::GetInstance()->CreateRequestGet<ResponseMessage>(parameters, {}, {});
}

void LeaveTutorialRoad() {
    UIHandler::CheckTutorialPlayed();
    if (const auto road = RoadController::GetInstance())
        road->ResetTutorialRoad();
}

// Falls back to character 1 if the selected one is locked or not in the profile. The preference is
// written before the broadcast, so that a handler reading it finds the new choice.
void LeaveLockedCharacter(const UserData& profile) {
    const auto selected = profile.FindCharacter(engine::Preferences::GetInt(GameConstants::PreferenceKey::OutFitId, 1));
    if (selected && selected->is_character_unlocked)
        return;
    engine::Preferences::SetInt(GameConstants::PreferenceKey::OutFitId, 1);
    EventConstants::CharacterChange.Broadcast(1);
}

void LeaveLockedCity() {
    if (!EnvironmentManager::IsUnlocked(EnvironmentManager::SelectedCity()))
        EnvironmentManager::SelectCity(GameplayRoadTheme::Jeddah);
}

} // namespace

void UserDetail::SetUserDetail(const UserdetailResponse& reply) {
    if (!IsSignedInUser(reply))
        return;
    // Decided before ProfileSync::Copy writes to userData, and kept because it is needed again
    // after the merges.
    const bool isAnotherUser = reply.user_id != userData.userId;
    if (isAnotherUser) {
        // Without this the merges below would hand the previous user's unlocks and counts to the
        // new one.
        ForgetPreviousUser();
        userData.serverSnapshot = ProfileSync::Snapshot(reply);
    }
    ProfileSync::Copy(reply, userData);
    MergeCities(reply);
    MergeCharacters(reply);
    // Only a change of user can lock what is selected, as the merges take no unlock away. Both
    // checks need the merged unlocks, so they follow the merges.
    if (isAnotherUser) {
        LeaveLockedCharacter(userData);
        LeaveLockedCity();
    }
    // The reply arrives in OnCharactersReceived, which drops it if the user has changed by then.
    SetCharacterDetail();

    using Language = Localizer::SupportedLanguage;
    Localizer::SetCurrentLanguage(userData.isSelectedEnglishLanguage ? Language::English : Language::Arabic);
    if (RoadController::IsTutorialRoadInitialised && userData.gameplayTutorialPlayed == 1)
        LeaveTutorialRoad();
    // Raised last, so that listeners find the merged profile and the language in place. The
    // characters asked for above may still be on their way.
    onUserDetailGet.Raise();
}

void UserDetail::ForgetPreviousUser() {
    userData.powerUpsUpgraded.clear();
    // Marks the power-up levels as still belonging to somebody else. SetPowerupDetail removes the
    // mark once the new levels have been saved.
    engine::Preferences::SetBool(ProfileSync::POWERUPS_DUE_KEY, true);
    // What was bought before the first sign-in goes with the profile that is being replaced, so it is due again.
    for (PurchaseRecord& purchase : userData.pendingPurchases)
        if (purchase.userId == 0)
            purchase.isGranted = false;
    // Character 1 is open to everybody. The others go back to locked with a count of 0, so that
    // MergeCharacters ends up with exactly the server's values.
    for (const auto& character : userData.userCharacterDetails) {
        character->is_character_unlocked = character->character_id == 1;
        character->user_count = 0;
    }
    // The cities that the server has for this user are merged in next; the others were somebody else's.
    InitEnvironmetDetails();
}

void UserDetail::MergeCities(const UserdetailResponse& reply) {
    for (const UserLocationsDetail& location : reply.user_locations_detail) {
        // The id may be one that the enumeration lacks; the lookup in environmentDetails below
        // filters it out.
        const auto city = static_cast<GameplayRoadTheme>(location.location_id);
        if (!location.is_location_unlocked || !userData.environmentDetails.contains(city))
            continue;
        // An unlock that was made here still has to be shown to the player here.
        if (!std::exchange(userData.environmentDetails[city], true))
            userData.environmentUnlockedViewDetails[city] = location.is_location_view;
        // Also reached when the city was open here already, so the flag follows any unlocked
        // Riyadh and is never cleared here.
        userData.isRiyadWorldPurchased |= city == GameplayRoadTheme::Riyadh;
    }
}

void UserDetail::MergeCharacters(const UserdetailResponse& reply) {
    // Each entry is a copy, adjusted and then moved into the existing character; the reply itself
    // stays as received.
    for (UserCharacterDetail received : reply.user_character_detail) {
        // This build has no model for a character that it does not know.
        const auto known = userData.FindCharacter(received.character_id);
        if (!known)
            continue;
        // Each side may be ahead of the other. Unlocked with a count of 3 here, and locked with 5
        // on the server, becomes unlocked with 5.
        received.is_character_unlocked |= known->is_character_unlocked;
        received.user_count = std::max(received.user_count, known->user_count);
        *known = std::move(received);
    }
}

void UserDetail::SetCharacterDetail() {
    RestApiManager::GetInstance()->CreateRequestGet<UserdetailResponse>(
        Parameters::Identified().Method("user.getDetail"), {this, &UserDetail::OnCharactersReceived}, {});
}

void UserDetail::OnCharactersReceived(const UserdetailResponse& reply) {
    // The player may have signed out or changed accounts while the request was under way. Unlike
    // SetUserDetail, this does not switch the profile to another user.
    if (!IsSignedInUser(reply) || reply.user_id != userData.userId)
        return;
    MergeCharacters(reply);
    // Compares against the reply, which still shows the server's own state because the merge
    // worked on copies.
    ReportMissedUnlocks(reply);
}

void UserDetail::ReportMissedUnlocks(const UserdetailResponse& reply) const {
    for (const UserCharacterDetail& remote : reply.user_character_detail) {
        const auto local = userData.FindCharacter(remote.character_id);
        // Character 1 is left out because it is unlocked for everybody without the server being
        // told. Each other missed unlock goes out as a request of its own.
        if (local && local->is_character_unlocked && !remote.is_character_unlocked && remote.character_id != 1)
            SendQuietly(Parameters::Identified()
                            .Add("character_id", remote.character_id)
                            .Add("count", remote.max_count)
                            .Method("user.characterUnlock"));
    }
    for (const UserLocationsDetail& remote : reply.user_locations_detail) {
        const auto local = userData.environmentDetails.find(static_cast<GameplayRoadTheme>(remote.location_id));
        if (local != userData.environmentDetails.end() && local->second && !remote.is_location_unlocked)
            SendQuietly(Parameters::Identified().Add("location_id", remote.location_id).Method("userData.update"));
    }
}

void UserDetail::SetPowerupDetail(const PowerUpResponse& reply) {
    // Entries are matched by position, so a shorter list would make at() throw below. Surplus
    // entries are ignored.
    if (reply.user_powerup_list.size() < userData.powerUps.size())
        return;
    for (int id = 1; Powerup & powerup : userData.powerUps) {
        const bool awaitsUpload = std::ranges::count(userData.powerUpsUpgraded, id) > 0;
        // An upgrade that is not uploaded yet must not be undone: level 3 here against 2 on the
        // server stays 3. If nothing awaits upload, the local level counts as 0 and the server's 2
        // wins, even over a higher local one.
        powerup.SetLevel(std::max(reply.user_powerup_list.at(id - 1).powerup_level, awaitsUpload ? powerup.level : 0));
        ++id;
    }
    // Saved first, so that a crash cannot leave the old levels behind as if they were this user's.
    if (engine::Preferences::GetBool(ProfileSync::POWERUPS_DUE_KEY) && Save())
        engine::Preferences::DeleteKey(ProfileSync::POWERUPS_DUE_KEY);
}

// Replaces the values without merging, so a lower number from the server also takes effect.
void UserDetail::UpdateUser(const GameUpdate& update) {
    userData.highScore = update.high_score;
    userData.coinCount = update.coins;
    userData.headStartCount = update.headstart_count;
    userData.collectedItemCount = update.daily_item_collected_count;
}

} // namespace game
