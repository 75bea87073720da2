/*
 * Downloads and uploads the player's profile and reconciles each answer with what has changed on
 * the device meanwhile. An upload saves first, then sends the profile with the lamps not yet under
 * way; its answer settles lamps and items, and subscribers receive a reply merged with the newer
 * local values. If the profile belongs to someone other than the signed-in user, a download
 * replaces it before anything is uploaded. Applying a merged reply is left to the subscribers,
 * except in that replacement. The lamps under way are shared by all uploads, so each upload has to
 * settle its own.
 */
#include "game/backend/modules/UserDetailsModule.h"

#include "engine/saves/Preferences.h"
#include "game/backend/models/PowerUpModels.h"
#include "game/backend/profile/ProfileSync.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/common/GameVariables.h"
#include "game/core/common/Log.h"
#include "game/meta/daily/DailyTaskRewardData.h"

namespace game {

namespace {

using Lamps = DailyTaskRewardData::Lamps;
using ProfileSync::IsSignedInUser;

/// Lamps travel as increments, so those of an unanswered upload must stay out of the next.
Global<Lamps> lampsInFlight;

// Returns the lamps to send now and marks them as under way. With 5 collected in a tier and 3
// under way, it returns 2 and the mark rises to 5; a second call before any answer returns 0. Each
// result has to be handed to SettleLamps once, or those lamps are never sent again.
Lamps TakeUnsentLamps() {
    Lamps lamps = DailyTaskRewardData::GetLampCount(false);
    for (std::size_t tier = 0; tier < lamps.size(); ++tier) {
        lamps.at(tier) = std::max(lamps.at(tier) - lampsInFlight->at(tier), 0);
        lampsInFlight->at(tier) += lamps.at(tier);
    }
    Log::Print("[LampData/UpdateDetail] ::: {},{}, {}", lamps[0], lamps[1], lamps[2]);
    return lamps;
}

// Takes the lamps of one upload off the mark, whatever its outcome. After a failure they are still
// in the local count, so the next upload picks them up again.
void SettleLamps(const Lamps& sent, bool arrived) {
    for (std::size_t tier = 0; tier < sent.size(); ++tier)
        lampsInFlight->at(tier) -= sent.at(tier);
    if (!arrived)
        return;
    // Only the sent amount is deducted, so lamps collected while the upload was on its way stay
    // for the next one.
    DailyTaskRewardData::DeductLampCount(sent);
    // Or a crash would have them sent again.
    engine::Preferences::Save();
}

/// The items of the day go up as the server's count plus those collected since, and the server adds the two. What
/// its answer counts beyond the count known here has left the pending ones, also when an earlier answer is late.
void SettleItems(UserData& profile, int serverCount) {
    // With 10 known, 4 pending and a server count of 13, 3 are counted: 1 stays pending and 13
    // become known. If an older answer then says 12, nothing is counted and both values stay.
    const int counted = std::max(serverCount - profile.collectedItemCount, 0);
    profile.pendingItemCount = std::max(profile.pendingItemCount - counted, 0);
    profile.collectedItemCount = std::max(profile.collectedItemCount, serverCount);
}

// The lamp fields take the increments passed in and not the profile's own lamp counts, which are
// the server's totals.
void AddProgress(Parameters& form, const UserData& profile, const Lamps& lamps) {
    form.Add("sorrik_level", profile.level)
        .Add("sorrik_activated_time", profile.sorrikActivatedTime)
        .Add("xp_count", profile.xp)
        .Add("feather_count", profile.FeatherCount)
        .Add("charm_level", profile.charmLevel)
        .Add("endurance_level", profile.enduranceLevel)
        .Add("grip_level", profile.gripLevel)
        .Add("focus_level", profile.focusLevel)
        .Add("power_level", profile.powerLevel)
        .Add("speed_level", profile.speedLevel)
        .Add("flying_carpet_count", profile.carpetCount)
        .Add("powerup_collected_count", profile.powerUpsCollected)
        .Add("bronze_lamp_count", lamps[0])
        .Add("silver_lamp_count", lamps[1])
        .Add("gold_lamp_count", lamps[2])
        .Add("user_language", ProfileSync::LanguageOf(profile))
        .Add("is_vip_user", profile.is_vip_user ? 1 : 2)
        .Add("location_id", "")
        .Add("gameplay_tutorial", profile.gameplayTutorialPlayed)
        .Add("menu_tutorial", profile.menuTutorialPlayed)
        .Add("sorrik_coin_collect_tutorial", profile.coinCollectTutorialPlayed);
}

} // namespace

void UserDetailsModule::GetUserDetails() {
    Download(Fire(onUserDetailSuccess), Fire(onUserDetailFailure));
}

void UserDetailsModule::Download(Handler success, Handler failure) {
    const auto onReply = [success, failure](const UserdetailResponse& reply) {
        // A transport success can still be hollow or meant for another account; it is turned into
        // a failure before it can touch the profile.
        if (!IsSignedInUser(reply))
            return failure(AsFailure(reply));
        UserData& profile = UserDetail::Profile();
        // The login that created this user was never answered, or its first upload was lost.
        if (profile.userId == 0 && ProfileSync::IsUntouched(reply))
            ProfileSync::Adopt(profile, reply.user_id);
        // The device's values belong to a different user here, so the reply is passed on without
        // merging any of them into it.
        if (profile.userId != reply.user_id)
            return success(reply);
        // The new snapshot has to be stored while the previous one is kept for the comparison.
        // Compared with the reply itself, a value that only the server had changed would look like
        // a local change and be undone.
        const engine::Json lastKnown = std::exchange(profile.serverSnapshot, ProfileSync::Snapshot(reply));
        success(ProfileSync::KeepChangesSince(lastKnown, profile, reply));
    };
    RestApiManager::GetInstance()->CreateRequestGet<UserdetailResponse>(
        Parameters::Identified().Method("user.getDetail"), Handler::Unowned(onReply), failure);
}

// The handlers join the shared upload events before the upload starts, and the next answer of any
// upload raises and clears them.
void UserDetailsModule::UploadUserData(Handler failure, Handler success) {
    onUploadUserDataFailure.Add(std::move(failure));
    onUploadUserDataSuccess.Add(std::move(success));
    const UserData& profile = UserDetail::Profile();
    UploadUserData(profile.highScore, profile.coinCount, profile.headStartCount, profile.pendingItemCount,
                   profile.totalGameSessionTime, profile.maxGameSessionTime);
}

void UserDetailsModule::UploadUserData(int score, int coins, int headStartCount, int itemsCollected,
                                       int totalGameSession, int maxGameSession) {
    // Otherwise a crash would leave a save behind that is older than the server's copy, and gets uploaded over it.
    UserDetail::GetInstance()->Save();
    const UserData& profile = UserDetail::Profile();
    // A user id of 0 means that nobody is signed in, so there is no owner to compare with and no
    // download to wait for.
    if (GameVariables::UserId != 0 && profile.userId != GameVariables::UserId)
        return DownloadThenUpload();

    // Taken only after the branch above: lamps marked before a return there would have no answer
    // to settle them.
    const Lamps lamps = TakeUnsentLamps();
    Parameters form = Parameters::Identified()
                          .Add("user_high_score", score)
                          .Add("coins", coins)
                          .Add("headstart_count", headStartCount)
                          .Add("items_collected", itemsCollected)
                          .Add("challenge_item_collected", profile.collectedItemCount)
                          .Add("challenge_start_time", "")
                          .Add("total_game_session", totalGameSession)
                          .Add("max_game_session", maxGameSession);
    AddProgress(form, profile, lamps);

    // One handler serves success and failure, so the lamps are settled either way. The snapshot
    // holds the values at the time of sending, which lets the answer tell later changes apart.
    const auto onReply = Handler::Unowned([lamps, sent = ProfileSync::Snapshot(profile)](const auto& reply) {
        // Lamps depend only on whether the server took the upload, so they are settled before the
        // checks on whose profile it is.
        SettleLamps(lamps, !reply.isError && reply.user_id != 0);
        OnUploadAnswered(reply, sent);
    });
    RestApiManager::GetInstance()->CreateRequestPost<UserdetailResponse>(form.Method("userData.update"), onReply,
                                                                         onReply);
}

void UserDetailsModule::OnUploadAnswered(const UserdetailResponse& reply, const engine::Json& sent) {
    UserData& profile = UserDetail::Profile();
    // The profile may have changed hands since the upload was sent. Such an answer must not
    // replace the snapshot or the item counts of the present owner.
    if (reply.isError || !IsSignedInUser(reply) || reply.user_id != profile.userId)
        return onUploadUserDataFailure.RaiseAndClear(reply.isError ? reply : AsFailure(reply));
    profile.serverSnapshot = ProfileSync::Snapshot(reply);
    SettleItems(profile, reply.daily_item_collected_count);
    onUploadUserDataSuccess.RaiseAndClear(ProfileSync::KeepChangesSince(sent, profile, reply));
}

// The values passed to the interrupted upload are dropped, since they came from the wrong profile;
// the upload that follows reads the downloaded one. Handlers already waiting on the upload events
// are answered by that upload, or by the failure of the download.
void UserDetailsModule::DownloadThenUpload() {
    const auto onDownloaded = [](const UserdetailResponse& reply) {
        const Ref<UserDetail> owner = UserDetail::GetInstance();
        // This has to come before the upload below, which would otherwise find the wrong owner
        // again and start another download.
        owner->SetUserDetail(reply);
        // The upload does not wait for the power-up levels, as they are not among the fields it
        // sends.
        RestApiManager::GetInstance()->CreateRequestGet<PowerUpResponse>(
            Parameters::Identified().Method("user.powerups"), {owner.Get(), &UserDetail::SetPowerupDetail}, {});
        UploadUserData();
    };
    Download(onDownloaded, Fire(onUploadUserDataFailure));
}

void UserDetailsModule::UpdateCharacterDetail(int characterId, int count) {
    Get(Parameters::Identified().Add("character_id", characterId).Add("count", count).Method("user.characterUnlock"),
        onUpdateCharacterDetailSuccess, onUpdateCharacterDetailFailure);
}

} // namespace game
