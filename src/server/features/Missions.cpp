// Mission sets and challenges. The game does the counting and pays the rewards; the server deals and remembers.

#include "server/Feature.h"

#include <optional>

namespace server {

namespace {

constexpr int STATUS_OPEN = 1;
constexpr int STATUS_COMPLETE = 2;

/// What the game reports of a challenge, a mission set or one of a set's tasks.
struct Report {
    // One shape serves all three kinds, and each reader uses only the fields that it needs: tasks
    // go by `missionId`, sets and challenges by `id`.
    int id = 0, missionId = 0, currentCount = 0, status = 0;
    bool rewarded = false;
    std::vector<Report> subMissions;

    void Fields(engine::JsonFields& f) {
        f("id", id)("missionId", missionId)("currentCount", currentCount)("status", status)("rewarded", rewarded);
        f("subMissions", subMissions);
    }
};

// Refuses the whole call when the list is not an array or an item does not read as a report, so
// callers loop over complete reports only.
std::vector<Report> Reports(const Call& call, std::string_view listName) {
    const Json data = call.Record<Json>("data");
    const auto reports = engine::FromJson<std::vector<Report>>(data[listName]);
    if (!data[listName].IsArray() || !reports)
        throw Refusal{Code::InvalidString, "data holds no well-formed list"};
    return *reports;
}

// Whatever is not complete counts as open: a reported 7 becomes 1, and so does the 0 of a goal
// without a stored row.
int StatusOf(int status) {
    return status == STATUS_COMPLETE ? STATUS_COMPLETE : STATUS_OPEN;
}

int StatusOf(const Row& goal) {
    return StatusOf(goal.Int("status"));
}

// `finished` holds the number of the last completed set, so a user without a row is on set 1, and
// one who has finished set 3 is on set 4.
int CurrentSetId(Call& call) {
    return 1 + call.db.First("SELECT finished FROM mission_sets WHERE user_id = ?", call.userId).Int("finished");
}

/// The numbers run on when the catalogue starts over. None while the catalogue holds no set at all.
std::optional<Json> CurrentSet(Call& call) {
    const std::vector<Json>& sets = call.Catalogue("missions").Items();
    if (sets.empty())
        return std::nullopt;
    const int id = CurrentSetId(call);
    // With five sets in the catalogue, set 6 takes index (6 - 1) % 5 = 0, the first one again, but
    // keeps the number 6.
    Json set = sets.at((id - 1) % sets.size());
    Json tasks = Json::Array();
    // A task is known by its place in the set, from 1, and progress is stored under that number.
    // Reordering a set's tasks in the catalogue therefore moves the progress of players who are in
    // the middle of it.
    for (int missionId = 1; Json task : set["subMissions"].Items()) {
        const Row progress =
            call.db.First("SELECT * FROM mission_tasks WHERE user_id = ? AND mission_id = ?", call.userId, missionId);
        // The number goes up only here, after the query above has used it.
        task.Set("missionId", missionId++)
            .Set("currentCount", progress.Int("currentCount"))
            .Set("status", StatusOf(progress));
        tasks.Add(task);
    }
    // The current set is open by definition: `StoreSet` moves on to the next one as soon as all
    // tasks are complete.
    return set.Set("id", id).Set("subMissions", tasks).Set("status", STATUS_OPEN);
}

/// An empty catalogue gives an empty list, which the game shows as such.
Json MissionList(Call& call) {
    Json sets = Json::Array();
    if (std::optional<Json> current = CurrentSet(call))
        sets.Add(std::move(*current));
    return Json::Object({{"missionsSet", sets}});
}

// Needs a catalogue that holds a set, which `MissionUpdate` has checked, as the result of
// `CurrentSet` is dereferenced below without a test.
void StoreSet(Call& call, const Json& current, const Report& set) {
    const auto taskCount = std::ssize(current["subMissions"].Items());
    for (const Report& task : set.subMissions) {
        if (task.missionId < 1 || task.missionId > taskCount)
            throw Refusal{Code::InvalidInteger, "There is no such task"};
        // The latest report of a task replaces its row, and a negative count is stored as 0.
        call.db.Run("INSERT OR REPLACE INTO mission_tasks VALUES (?, ?, ?, ?)", call.userId, task.missionId,
                    std::max(task.currentCount, 0), StatusOf(task.status));
    }
    // Read back from the database, so that tasks which this report leaves out count with what was
    // stored before. A set can thus be completed over several reports.
    const Json stored = *CurrentSet(call);
    const auto isComplete = [](const Json& task) { return StatusOf(Row{task}) == STATUS_COMPLETE; };
    if (std::ranges::all_of(stored["subMissions"].Items(), isComplete)) {
        // `CurrentSetId` is worked out before the row is written: with 3 finished it gives 4,
        // which is stored, and the next call gives 5.
        call.db.Run("INSERT OR REPLACE INTO mission_sets VALUES (?, ?)", call.userId, CurrentSetId(call));
        // The next set numbers its tasks from 1 again, so rows left here would pass for progress
        // in it.
        call.db.Run("DELETE FROM mission_tasks WHERE user_id = ?", call.userId);
    }
}

// The current set is looked up anew for each report. When one upload completes set 4 and also
// reports set 5, in that order, both count; a report for any other set is skipped. The answer
// already shows the set that is current afterwards.
Json MissionUpdate(Call& call) {
    // A set reported while the catalogue holds none has nothing left to count towards.
    for (const Report& set : Reports(call, "missionsSet"))
        if (const std::optional<Json> current = CurrentSet(call); current && set.id == CurrentSetId(call))
            StoreSet(call, *current, set);
    return MissionList(call);
}

Json ChallengeList(Call& call) {
    Json challenges = Json::Array();
    for (Json challenge : call.Catalogue("challenges").Items()) {
        // A challenge is found by the id in its catalogue entry, not by its place, so the
        // catalogue can be reordered without mixing up progress.
        const Row progress = call.db.First("SELECT * FROM challenges WHERE user_id = ? AND challenge_id = ?",
                                           call.userId, challenge["id"]);
        challenge.Set("currentCount", progress.Int("currentCount")).Set("status", StatusOf(progress));
        challenges.Add(challenge.Set("rewarded", progress.Int("rewarded")));
    }
    return Json::Object({{"challengesSet", challenges}});
}

Json ChallengeUpdate(Call& call) {
    if (!call.Has("data"))
        return nullptr;
    for (const Report& challenge : Reports(call, "challengesSet")) {
        const auto isReported = [&](const Json& known) { return known["id"] == challenge.id; };
        // Only ids from the catalogue get a row.
        if (std::ranges::none_of(call.Catalogue("challenges").Items(), isReported))
            throw Refusal{Code::InvalidInteger, "There is no such challenge"};
        // A second device that is behind must not reopen what has been finished or paid.
        call.db.Run(R"(INSERT INTO challenges VALUES (?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET
                           currentCount = excluded.currentCount, status = excluded.status,
                           rewarded = max(rewarded, excluded.rewarded)
                       WHERE excluded.status >= status)",
                    call.userId, challenge.id, std::max(challenge.currentCount, 0), StatusOf(challenge.status),
                    challenge.rewarded);
    }
    return Json::Object();
}

// The primary keys carry the upserts above: without them REPLACE and ON CONFLICT would find no
// conflict and pile up rows for the same goal.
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
