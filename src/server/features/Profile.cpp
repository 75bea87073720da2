// The server's copy of the profile. Balances come from the game as totals: the server never credits goods itself.

#include "server/Feature.h"
#include "server/features/Rewards.h"
#include "server/features/Unlocks.h"
#include "server/features/Users.h"

#include <fmt/format.h>

namespace server {

namespace {

/// Which ad source the game is to use.
constexpr int AD_TYPE = 2;

// With 900 stored and 700 sent, Replace gives 700, KeepLarger 900 and Add 1600.
enum class Merge { Replace, KeepLarger, Add };

/// A number of the upload, and the column of `users` that it goes to.
struct Upload {
    const char* field;
    Merge merge = Merge::Replace;
    // Falls back to the field's name, so an entry names a column only where the two differ. The
    // initializer reads `field`, which must therefore be declared first.
    const char* column = field;
};

// Applied from top to bottom, which matters where two entries share a column: 10 in
// `challenge_item_collected` and 3 in `items_collected` leave 13, while the other order would lose
// the 3.
constexpr Upload UPLOADS[] = {
    {"coins", Merge::Replace, "total_coins"},
    {"user_high_score", Merge::KeepLarger, "high_score"},
    {"challenge_item_collected", Merge::Replace, "daily_item_collected_count"},
    {"items_collected", Merge::Add, "daily_item_collected_count"},
    {"bronze_lamp_count", Merge::Add},
    {"silver_lamp_count", Merge::Add},
    {"gold_lamp_count", Merge::Add},
    {"headstart_count"},
    {"feather_count"},
    {"flying_carpet_count"},
    {"total_game_session"},
    {"max_game_session"},
    {"sorrik_level"},
    {"xp_count"},
    {"charm_level"},
    {"endurance_level"},
    {"grip_level"},
    {"focus_level"},
    {"power_level"},
    {"speed_level"},
    {"powerup_collected_count"},
    {"gameplay_tutorial"},
    {"menu_tutorial"},
    {"sorrik_coin_collect_tutorial"},
};

// Reads everything afresh from the database, so a method that changes the profile must store first
// and build this answer last.
Json UserDetail(Call& call) {
    const Row user = CurrentUser(call);
    Json detail = Json::Object({{"user_id", call.userId}, {"access_token", call.Text("access_token")}});
    for (const char* column : {"user_name", "google_id", "game_center_id", "sorrik_activated_time"})
        detail.Set(column, user.Text(column));
    // Only hashes of these are kept.
    for (const char* secret : {"device_id", "android_push_token", "ios_push_token"})
        detail.Set(secret, "");
    for (const char* column :
         {"type", "facebook_id", "highest_distance_travelled", "score_multiplier", "user_language", "vip_type"})
        detail.Set(column, user.Int64(column));
    // The answer uses the column names, not the upload names: what arrives as `coins` goes back as
    // `total_coins`.
    for (const Upload& upload : UPLOADS)
        detail.Set(upload.column, user.Int(upload.column));
    for (const char* column : {"is_permanent_double_coin", "is_remove_ads", "is_vip_user"})
        detail.Set(column, user.Bool(column));

    const DailyStreak streak = StreakOf(call);
    return detail.Set("is_fb_linked", user.Bool("facebook_id"))
        .Set("user_language_description", user.Int("user_language") == 1 ? "English" : "Arabic")
        .Set("vip_type_description", VipDescription(user.Int("vip_type")))
        .Set("vip_subscription_detail", Json::Array())
        .Set("user_daily_reward_id", streak.day)
        .Set("reward_day_count", streak.day)
        .Set("is_claimed", streak.isClaimed)
        .Set("reward_collect_remaining_time", streak.isClaimed ? call.SecondsUntilTomorrow() : 0)
        .Set("day_value", call.LocalTime().DayOfWeek())
        .Set("ad_type", AD_TYPE)
        .Set("user_character_detail", CharacterList(call))
        .Set("user_locations_detail", LocationList(call));
}

// The column is pasted into the SQL and must be a name from this code, never text from a request.
// The value is bound.
void Store(Call& call, const char* column, const Json& value) {
    call.db.Run(fmt::format("UPDATE users SET {} = ? WHERE id = ?", column), value, call.userId);
}

void Apply(Call& call, const Upload& upload) {
    // A field that was not sent leaves its column alone, so the game may upload any part of the
    // profile.
    const std::optional<int> sent = call.OptionalInt(upload.field);
    if (!sent)
        return;
    // Replace takes 0 for the stored value, and the maximum below then keeps the sent number while
    // turning a negative one into 0.
    const std::int64_t stored = upload.merge == Merge::Replace ? 0 : CurrentUser(call).Int64(upload.column);
    const std::int64_t merged = upload.merge == Merge::Add ? stored + *sent : std::max<std::int64_t>(stored, *sent);
    // The sum is made in 64 bits and cut to the largest allowed number afterwards, so adding to a
    // nearly full counter stops at the limit instead of wrapping round.
    Store(call, upload.column, std::min<std::int64_t>(merged, Call::MAX_INT));
}

/// On the wire "1" is true and "2" is false.
bool Flag(const Call& call, std::string_view name) {
    // "0" passes as false too; any other text is refused.
    const std::string text = call.Text(name);
    if (text != "1" && text != "2" && text != "0")
        throw Refusal{Code::InvalidBool, fmt::format("{} must be 1 or 2", name)};
    return text == "1";
}

int ClaimRiyadhReward(Call& call) {
    // The condition and the mark are one statement, so only the first claim changes a row. Later
    // claims get 0, which adds nothing in the game.
    const bool isFirst =
        call.db.Run("UPDATE users SET got_riyadh_reward = 1 WHERE id = ? AND NOT got_riyadh_reward", call.userId);
    return isFirst ? Row{call.Catalogue("rewards")}.Int("riyadhCoins") : 0;
}

// Stores each part that was sent, then answers with the whole profile as it stands after the
// merge.
Json Update(Call& call) {
    for (const Upload& upload : UPLOADS)
        Apply(call, upload);
    if (call.Has("sorrik_activated_time"))
        Store(call, "sorrik_activated_time", call.Text("sorrik_activated_time"));
    if (call.Has("user_language"))
        Store(call, "user_language", call.Int("user_language", 1, 2));
    // Checked, but not believed: a receipt starts a tier, and no upload ends one.
    if (call.Has("is_vip_user"))
        Flag(call, "is_vip_user");
    // Cities are numbered from 1 to the length of the catalogue's list.
    if (call.Has("location_id"))
        UnlockLocation(call, call.Int("location_id", 1, static_cast<int>(call.Catalogue("cities").Items().size())));

    Json detail = UserDetail(call);
    // For this one request the game adds `total_coins` to what it has.
    if (call.Has("claim_riyadh_reward") && Flag(call, "claim_riyadh_reward"))
        detail.Set("total_coins", ClaimRiyadhReward(call));
    // A granted reward appears only in this answer. The stored balance changes when the game next
    // uploads its total.
    return detail;
}

Json AddDebugCoins(Call& call) {
    if (!call.settings.debugMethods)
        throw Refusal{Code::MethodNotFound, "The debug methods are switched off"};
    // The lower bound lets a tester take coins away as well: 100 coins and -300 end at 0, not
    // below.
    const std::int64_t coins = CurrentUser(call).Int64("total_coins") + call.Int("debug_coins", -Call::MAX_INT);
    Store(call, "total_coins", std::clamp<std::int64_t>(coins, 0, Call::MAX_INT));
    return UserDetail(call);
}

const bool registered = RegisterFeature({
    .methods = {{"user.getDetail", Access::User, UserDetail},
                {"userData.update", Access::User, Update},
                {"debug.addResource", Access::User, AddDebugCoins}},
});

} // namespace

} // namespace server
