/*
 * Translates between the local profile and the server's reply, and decides which side wins for
 * each value. One table pairs the fields that the player can change, and snapshots, merging and
 * copying all run over it. A snapshot records those values at one moment; KeepChangesSince
 * compares it with the present profile and puts local changes into the reply, after which Copy can
 * write the whole reply over the profile. Identity and the server's own values skip the comparison
 * and are taken as they come. Language is handled beside the table, because the profile holds it
 * as a flag and the reply as a number.
 */
#include "game/backend/profile/ProfileSync.h"

#include "engine/saves/Preferences.h"
#include "game/backend/rest/RestApiConstants.h"
#include "game/core/common/GameVariables.h"

namespace game {

namespace {

using engine::Json;
using Reply = UserdetailResponse;

/// Calls `visit` with each value that the player can change, but for the language.
template <class Visit>
void ForEachPlayerValue(Visit visit) {
    // Each row gives the snapshot name, the profile's field and the reply's field. A value without
    // a row is neither compared nor kept nor copied, and both snapshots need the same name for it
    // to be comparable.
    visit("coins", &UserData::coinCount, &Reply::total_coins);
    visit("feathers", &UserData::FeatherCount, &Reply::feather_count);
    visit("carpets", &UserData::carpetCount, &Reply::flying_carpet_count);
    visit("headStarts", &UserData::headStartCount, &Reply::headstart_count);
    visit("highScore", &UserData::highScore, &Reply::high_score);
    visit("longestRun", &UserData::maxGameSessionTime, &Reply::max_game_session);
    visit("timePlayed", &UserData::totalGameSessionTime, &Reply::total_game_session);
    visit("powerUps", &UserData::powerUpsCollected, &Reply::powerup_collected_count);
    visit("items", &UserData::collectedItemCount, &Reply::daily_item_collected_count);
    visit("level", &UserData::level, &Reply::sorrik_level);
    visit("xp", &UserData::xp, &Reply::xp_count);
    visit("fed", &UserData::sorrikActivatedTime, &Reply::sorrik_activated_time);
    visit("charm", &UserData::charmLevel, &Reply::charm_level);
    visit("endurance", &UserData::enduranceLevel, &Reply::endurance_level);
    visit("grip", &UserData::gripLevel, &Reply::grip_level);
    visit("focus", &UserData::focusLevel, &Reply::focus_level);
    visit("power", &UserData::powerLevel, &Reply::power_level);
    visit("speed", &UserData::speedLevel, &Reply::speed_level);
    visit("doubleCoins", &UserData::isDoubleCoinPurChased, &Reply::is_permanent_double_coin);
    visit("noAds", &UserData::isRemoveAdPurchased, &Reply::is_remove_ads);
    visit("vip", &UserData::is_vip_user, &Reply::is_vip_user);
    visit("vipType", &UserData::vip_type, &Reply::vip_type);
    visit("runTutorial", &UserData::gameplayTutorialPlayed, &Reply::gameplay_tutorial);
    visit("menuTutorial", &UserData::menuTutorialPlayed, &Reply::menu_tutorial);
    visit("coinTutorial", &UserData::coinCollectTutorialPlayed, &Reply::sorrik_coin_collect_tutorial);
}

void CopyIdentity(const Reply& reply, UserData& profile) {
    profile.userId = reply.user_id;
    profile.accessToken = reply.access_token;
    profile.userName = reply.user_name;
    profile.loginType = reply.type;
    profile.facebookAccessToken = std::to_string(reply.facebook_id);
    profile.isFbLinked = reply.is_fb_linked;
    profile.googleId = reply.google_id;
    profile.gameCenterId = reply.game_center_id;
    profile.deviceId = reply.device_id;
    profile.androidPushToken = reply.android_push_token;
    profile.iosPushtoken = reply.ios_push_token;
}

// These are overwritten without a comparison, so a local change to one of them lasts only until
// the next reply is copied.
void CopyServersOwn(const Reply& reply, UserData& profile) {
    profile.highestDistanceTravelled = reply.highest_distance_travelled;
    profile.dailyRewardTime = reply.reward_collect_remaining_time;
    profile.dailyRewardDaycount = reply.reward_day_count;
    profile.dayValue = reply.day_value;
    profile.scoremutliplier = reply.score_multiplier;
    profile.bronzeLampCount = reply.bronze_lamp_count;
    profile.silverLampCount = reply.silver_lamp_count;
    profile.goldLampCount = reply.gold_lamp_count;
}

void PickAdSource(int adType, UserData& profile) {
    // Only the first reply after the flag was cleared picks a source, and saving the profile
    // clears it. A type outside 1 to 3 uses up the turn and leaves the source as it was.
    if (std::exchange(profile.isAdSourceInitialised, true))
        return;
    switch (adType) {
        case 1: profile.adSource = AdSource::Second; break;
        case 2: profile.adSource = AdSource::First; break;
        case 3: profile.adSource = AdSource::Third; break;
    }
}

} // namespace

int ProfileSync::LanguageOf(const UserData& profile) {
    return profile.isSelectedEnglishLanguage ? RestApiConstants::ENGLISH : RestApiConstants::ARABIC;
}

bool ProfileSync::IsSignedInUser(const Reply& reply) {
    // All three have to be empty, so a real user who merely has no level yet still passes.
    const bool isHollow = reply.sorrik_level == 0 && reply.user_language == 0 && reply.user_character_detail.empty();
    return !isHollow && reply.user_id != 0 && reply.user_id == GameVariables::UserId;
}

Json ProfileSync::Snapshot(const UserData& profile) {
    Json values = Json::Object({{"language", LanguageOf(profile)}});
    ForEachPlayerValue([&](const char* name, auto local, auto) { values.Set(name, profile.*local); });
    return values;
}

Json ProfileSync::Snapshot(const Reply& reply) {
    Json values = Json::Object({{"language", reply.user_language}});
    ForEachPlayerValue([&](const char* name, auto, auto remote) { values.Set(name, reply.*remote); });
    return values;
}

// Compares the profile with the snapshot, never with the reply. If the snapshot has 100 coins, the
// profile 130 and the reply 150, the result is 130: the local value replaces the server's and the
// two are not added. If the profile still has 100, the reply's 150 stands.
Reply ProfileSync::KeepChangesSince(const Json& snapshot, const UserData& profile, Reply reply) {
    const Json now = Snapshot(profile);
    ForEachPlayerValue([&](const char* name, auto local, auto remote) {
        if (now[name] != snapshot[name])
            reply.*remote = profile.*local;
    });
    if (now["language"] != snapshot["language"])
        reply.user_language = LanguageOf(profile);
    return reply;
}

void ProfileSync::Adopt(UserData& profile, int userId) {
    // What a sign-out has left behind was bought by the account.
    if (profile.userId == 0 && profile.isStoredInDataBase)
        profile.isDoubleCoinPurChased = profile.isRemoveAdPurchased = false;
    profile.userId = userId;
    // Without a snapshot every local value counts as changed, so the next merge keeps the device's
    // progress over the new user's empty one.
    profile.serverSnapshot = nullptr;
    // Purchases made before there was a user go to this one; those that already name a user keep
    // it.
    for (PurchaseRecord& purchase : profile.pendingPurchases)
        if (purchase.userId == 0)
            purchase.userId = userId;

    // The levels on the device are now the valid ones, so a download still due must not replace
    // them.
    engine::Preferences::DeleteKey(POWERUPS_DUE_KEY);
    profile.powerUpsUpgraded.clear();
    // Level 1 is where every power-up starts, so only higher ones are listed as upgraded. Levels
    // 1, 3, 1 give the id 2, as ids are positions plus one.
    for (int id = 1; id <= std::ssize(profile.powerUps); ++id)
        if (profile.powerUps.at(id - 1).level > 1)
            profile.powerUpsUpgraded.push_back(id);
}

// One value above zero is enough to make the user a known one, whose progress must not be replaced
// by the device's.
bool ProfileSync::IsUntouched(const Reply& reply) {
    return reply.total_coins == 0 && reply.high_score == 0 && reply.xp_count == 0 && reply.total_game_session == 0 &&
           reply.gameplay_tutorial == 0;
}

void ProfileSync::Copy(const Reply& reply, UserData& profile) {
    // What was bought for good outlasts a server that has forgotten it. A VIP's freedom from ads is only lent.
    const bool isSameUser = reply.user_id == profile.userId;
    // Both have to be worked out before the copying below, which overwrites the user id, the
    // purchases and the VIP flag that they are read from.
    const bool ownsDoubleCoins = isSameUser && profile.isDoubleCoinPurChased;
    const bool ownsNoAds = isSameUser && profile.isRemoveAdPurchased && !profile.is_vip_user;
    CopyIdentity(reply, profile);
    CopyServersOwn(reply, profile);
    ForEachPlayerValue([&](const char*, auto local, auto remote) { profile.*local = reply.*remote; });
    profile.isDoubleCoinPurChased |= ownsDoubleCoins;
    profile.isRemoveAdPurchased |= ownsNoAds;
    // A user without any progress may come with level 0, but the profile's levels start at 1.
    profile.level = std::max(profile.level, 1);
    // Any other number, 0 included, selects Arabic.
    profile.isSelectedEnglishLanguage = reply.user_language == RestApiConstants::ENGLISH;
    PickAdSource(reply.ad_type, profile);
    // Adopt reads this mark together with a user id of 0 to recognise a profile that a signed-out
    // account left behind.
    profile.isStoredInDataBase = true;
}

} // namespace game
