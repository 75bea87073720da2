// Mission sets and challenges. The game does the counting and pays the rewards; the server deals and remembers.

#include "server/Feature.h"

namespace server {

namespace {

constexpr int STATUS_OPEN = 1;
constexpr int STATUS_COMPLETE = 2;

int StatusOf(const Row& goal) {
    return goal.Int("status") == STATUS_COMPLETE ? STATUS_COMPLETE : STATUS_OPEN;
}

int CountOf(const Row& goal) {
    return static_cast<int>(std::clamp<std::int64_t>(goal.Int64("currentCount"), 0, Call::MAX_INT));
}

int CurrentSetId(Call& call) {
    return 1 + call.db.First("SELECT finished FROM mission_sets WHERE user_id = ?", call.userId).Int("finished");
}

/// The numbers run on when the catalogue starts over.
Json CurrentSet(Call& call) {
    const int id = CurrentSetId(call);
    const std::vector<Json>& sets = call.Catalogue("missions").Items();
    Json set = sets.at((id - 1) % std::max<std::size_t>(sets.size(), 1));
    Json tasks = Json::Array();
    for (int missionId = 1; Json task : set["subMissions"].Items()) {
        const Row progress =
            call.db.First("SELECT * FROM mission_tasks WHERE user_id = ? AND mission_id = ?", call.userId, missionId);
        task.Set("missionId", missionId++).Set("currentCount", CountOf(progress)).Set("status", StatusOf(progress));
        tasks.Add(task);
    }
    return set.Set("id", id).Set("subMissions", tasks).Set("status", STATUS_OPEN);
}

Json MissionList(Call& call) {
    Json sets = Json::Array();
    sets.Add(CurrentSet(call));
    return Json::Object({{"missionsSet", sets}});
}

void StoreSet(Call& call, const Json& set) {
    for (const Json& reported : set["subMissions"].Items()) {
        const Row task{reported};
        call.db.Run("INSERT OR REPLACE INTO mission_tasks VALUES (?, ?, ?, ?)", call.userId, task.Int("missionId"),
                    CountOf(task), StatusOf(task));
    }
    const Json stored = CurrentSet(call);
    const auto isComplete = [](const Json& task) { return StatusOf({task}) == STATUS_COMPLETE; };
    if (std::ranges::all_of(stored["subMissions"].Items(), isComplete)) {
        call.db.Run("INSERT OR REPLACE INTO mission_sets VALUES (?, ?)", call.userId, CurrentSetId(call));
        call.db.Run("DELETE FROM mission_tasks WHERE user_id = ?", call.userId);
    }
}

Json MissionUpdate(Call& call) {
    const Json data = call.Record<Json>("data");
    for (const Json& set : data["missionsSet"].Items())
        if (Row{set}.Int("id") == CurrentSetId(call))
            StoreSet(call, set);
    return MissionList(call);
}

Json ChallengeList(Call& call) {
    Json challenges = Json::Array();
    for (Json challenge : call.Catalogue("challenges").Items()) {
        const Row progress = call.db.First("SELECT * FROM challenges WHERE user_id = ? AND challenge_id = ?",
                                           call.userId, challenge["id"]);
        challenge.Set("currentCount", CountOf(progress)).Set("status", StatusOf(progress));
        challenges.Add(challenge.Set("rewarded", progress.Int("rewarded")));
    }
    return Json::Object({{"challengesSet", challenges}});
}

Json ChallengeUpdate(Call& call) {
    const Json data = call.OptionalText("data", Call::LONG_TEXT).empty() ? Json() : call.Record<Json>("data");
    for (const Json& reported : data["challengesSet"].Items()) {
        const Row challenge{reported};
        // A second device that is behind must not reopen what has been finished or paid.
        call.db.Run(R"(INSERT INTO challenges VALUES (?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET
                           currentCount = excluded.currentCount, status = excluded.status,
                           rewarded = max(rewarded, excluded.rewarded)
                       WHERE excluded.status >= status)",
                    call.userId, challenge.Int("id"), CountOf(challenge), StatusOf(challenge),
                    int{challenge.Bool("rewarded")});
    }
    return Json::Object();
}

const bool registered = RegisterFeature({
    .tables = R"(
        CREATE TABLE IF NOT EXISTS mission_sets (user_id INTEGER PRIMARY KEY, finished INTEGER);
        CREATE TABLE IF NOT EXISTS mission_tasks (
            user_id INTEGER, mission_id INTEGER, currentCount INTEGER, status INTEGER,
            PRIMARY KEY (user_id, mission_id));
        CREATE TABLE IF NOT EXISTS challenges (
            user_id INTEGER, challenge_id INTEGER, currentCount INTEGER, status INTEGER, rewarded INTEGER,
            PRIMARY KEY (user_id, challenge_id));)",
    .methods = {{"user.missionList", Access::User, MissionList},
                {"user.missionUpdate", Access::User, MissionUpdate},
                {"user.challengeList", Access::User, ChallengeList},
                {"user.challengeUpdate", Access::User, ChallengeUpdate}},
});

} // namespace

} // namespace server
