// The daily reward, rewarded ads and the VIPs' pet food. The server keeps count; the game adds the goods.

#include "server/features/Rewards.h"

#include "server/Feature.h"
#include "server/features/Users.h"

namespace server {

namespace {

constexpr int CLAIM_AD_REWARD = 1;
constexpr int ASK_AD_STATUS = 2;

/// When the caller last claimed this kind of reward, and a count that is the kind's own business.
Row LastClaim(Call& call, std::string_view kind) {
    return call.db.First("SELECT * FROM claims WHERE user_id = ? AND kind = ?", call.userId, kind);
}

// The table's key is the user and the kind, so this replaces the previous claim instead of adding
// to a history. The values are given by position and must follow the column order of the table.
void RecordClaim(Call& call, std::string_view kind, int count) {
    call.db.Run("INSERT OR REPLACE INTO claims VALUES (?, ?, ?, ?, ?)", call.userId, kind, call.Now(), call.Today(),
                count);
}

bool IsClaimedToday(const Call& call, const Row& claim) {
    // No row means never claimed. A claim dated later than today, as after the clock was set back,
    // also counts, so the day can't be claimed twice that way.
    return claim && claim.Int("day") >= call.Today();
}

const std::vector<Json>& DailyRewards(const Call& call) {
    return call.Catalogue("rewards")["daily"].Items();
}

Json DailyDetail(Call& call) {
    const DailyStreak streak = StreakOf(call);
    Json rewards = Json::Array();
    // Once today's reward is claimed the list stays empty. Days count from 1 and the catalogue
    // from 0, so day 3 is the entry at 2.
    if (!streak.isClaimed)
        rewards.Add(
            Json(DailyRewards(call).at(streak.day - 1)).Set("daily_reward_id", streak.day).Set("day", streak.day));
    return Json::Object({{"daily_rewards", rewards}, {"remaining_time", call.SecondsUntilTomorrow()}});
}

Json ClaimDaily(Call& call) {
    const DailyStreak streak = StreakOf(call);
    if (streak.isClaimed)
        throw Refusal{Code::InsufficientResource, "Today's reward has been claimed"};
    // The day is stored as the claim's count, from which StreakOf works out tomorrow's day. The
    // streak has to be read before this, since afterwards it reports today as claimed.
    RecordClaim(call, "daily", streak.day);
    const Json& reward = DailyRewards(call).at(streak.day - 1);
    return Json::Object({{"master_daily_reward_id", streak.day},
                         {"user_daily_reward_id", streak.day},
                         {"daily_item_collected_count", CurrentUser(call).Int("daily_item_collected_count")},
                         {"reward_type", reward["reward_type"]},
                         {"reward_type_detail", reward["reward_type_description"]},
                         {"reward_count", reward["reward_count"]},
                         {"is_claimed", true},
                         {"can_claim", false}});
}

Json WatchAd(Call& call) {
    const Json& catalogue = call.Catalogue("rewards");
    const std::int64_t coolDown = Row{catalogue}.Int("adCoolDownSeconds");
    const Row last = LastClaim(call, "ad");
    // With a cool-down of 300 seconds, a claim 100 seconds ago leaves 200, and one 400 seconds ago
    // gives -100, raised to 0. The upper bound keeps a claim time in the future from making the
    // wait longer than one cool-down.
    std::int64_t remaining =
        last ? std::clamp<std::int64_t>(last.Int64("time") + coolDown - call.Now(), 0, coolDown) : 0;

    // Asking and claiming share the whole path and the form of the reply; only a claim can be
    // refused for being early and is recorded.
    if (call.Int("type", CLAIM_AD_REWARD, ASK_AD_STATUS) == CLAIM_AD_REWARD) {
        if (remaining > 0)
            throw Refusal{Code::InsufficientResource, "The next ad reward is not ready"};
        RecordClaim(call, "ad", last.Int("count") + 1);
        remaining = coolDown;
    }
    const std::vector<Json>& rotation = catalogue["ads"].Items();
    // The row was read before the claim was recorded, so its count still points at the reward just
    // earned. With three ads and a count of 4, that is entry 1, and the next request gets entry 2.
    // The minimum of 1 avoids a division by zero on an empty rotation, where at() then throws.
    Json reward = rotation.at(last.Int("count") % std::max<std::size_t>(rotation.size(), 1));
    return reward.Set("can_watch_ad", remaining == 0).Set("remaining_time", remaining);
}

Json PetFoodDetails(Call& call) {
    // The tier is also the size of the portion: tier 2 gets 2, and tier 0 has nothing to claim.
    const int tier = VipTier(CurrentUser(call));
    const bool isClaimed = IsClaimedToday(call, LastClaim(call, "petFood"));
    return Json::Object({{"vip_type", tier},
                         {"vip_description", VipDescription(tier)},
                         {"petfood_reward_count", tier},
                         {"is_petfood_available", tier > 0 && !isClaimed},
                         {"remaining_time", isClaimed ? call.SecondsUntilTomorrow() : 0}});
}

Json ClaimPetFood(Call& call) {
    // Asks the details method, so what the game is shown and what it may claim follow one rule.
    if (PetFoodDetails(call)["is_petfood_available"] == false)
        throw Refusal{Code::InsufficientResource, "There is no pet food to claim"};
    // This kind does not use its count; the day alone decides when the next claim is possible.
    RecordClaim(call, "petFood", 1);
    return nullptr;
}

const bool registered = RegisterFeature({
    .tables = R"(
        CREATE TABLE IF NOT EXISTS claims (
            user_id INTEGER, kind TEXT, time INTEGER, day INTEGER, count INTEGER, PRIMARY KEY (user_id, kind));)",
    .methods = {{"dailyReward.getDetail", Access::User, DailyDetail},
                {"dailyReward.claim", Access::User, ClaimDaily},
                {"rewardAd.watch", Access::User, WatchAd},
                {"vipPetFood.getDetails", Access::User, PetFoodDetails},
                {"vipPetFood.claim", Access::User, ClaimPetFood}},
});

} // namespace

DailyStreak StreakOf(Call& call) {
    const Row last = LastClaim(call, "daily");
    if (IsClaimedToday(call, last))
        return {last.Int("count"), true};
    // The streak goes on only if the last claim was yesterday and the cycle has days left. With
    // seven rewards, day 3 yesterday leads to 4, day 7 yesterday to 1, and day 3 two days ago to 1
    // as well.
    const bool goesOn = last.Int("day") == call.Today() - 1 && last.Int("count") < std::ssize(DailyRewards(call));
    return {goesOn ? last.Int("count") + 1 : 1, false};
}

} // namespace server
