// The race: two players, a time limit, and the longest single run of each. The game draws and adds the prize.

#include "server/Feature.h"

#include <algorithm>
#include <array>

namespace server {

namespace {

constexpr int SECONDS_PER_HOUR = 3600;
// Thirty days. The cap also keeps hours * SECONDS_PER_HOUR well inside an int: 720 * 3600 is
// 2,592,000.
constexpr int MAX_HOURS = 24 * 30;
/// For this long after looking for a match, a free player can be drawn into one.
constexpr int WAITING_SECONDS = 600;
constexpr int BOARD_ROWS = 100;
constexpr int PROFILE_PICTURES = 6;

// A bot ends on a share of the player's best race score, so that a good run wins and a careless one does not.
constexpr int BOT_LEAST_YARDSTICK = 1000;
constexpr int BOT_LEAST_PERCENT = 60;
constexpr int BOT_PERCENT_SPREAD = 50;

/// After this share of the time, a bot has run this share of its goal.
struct BotRun {
    int timePercent, goalPercent;
};
// These are steps, not a slope, and must stay in rising order of time. With a goal of 800 a bot
// stands at 240 after 1% of the time, at 400 after 10%, and at the full 800 from 80% on.
constexpr std::array<BotRun, 5> BOT_RUNS{{{1, 30}, {10, 50}, {30, 70}, {55, 85}, {80, 100}}};

// The reply carries both the number and the constant's name, through EnumName, so renaming or
// renumbering a constant changes what the game receives.
enum class Reason { Running = 0, NotPlayed = 1, Ended = 3 };

// A race has one row in races and one in race_sides for each player; the key keeps a player from
// entering the same race twice. A bot_goal of 0 marks a side whose score is reported rather than
// worked out from the time. The totals in racers grow when a race is settled.
constexpr char TABLES[] = R"(
CREATE TABLE IF NOT EXISTS races (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    starts INTEGER NOT NULL,
    ends INTEGER NOT NULL,
    is_settled INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS race_sides (
    race_id INTEGER, user_id INTEGER,
    bot_goal INTEGER NOT NULL DEFAULT 0,
    score INTEGER NOT NULL DEFAULT 0,
    is_claimed INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (race_id, user_id));
CREATE TABLE IF NOT EXISTS racers (
    user_id INTEGER PRIMARY KEY,
    win_count INTEGER NOT NULL DEFAULT 0,
    streak_count INTEGER NOT NULL DEFAULT 0,
    waits_until INTEGER NOT NULL DEFAULT 0);
)";

// The join puts starts, ends and is_settled beside the side's own columns; ScoreOf and Race read
// both kinds from one row.
const std::string SIDES = "SELECT * FROM race_sides JOIN races ON races.id = race_id ";
const std::string RACERS = "SELECT user_id, user_name, win_count, streak_count FROM racers JOIN users ON id = user_id ";

// Works out a side's score at this moment. A bot reports nothing while it runs, so its score
// follows from the time passed and its goal; for a human the goal is 0 and the stored score
// stands. In a race of 3600 seconds with a goal of 1000, a bot has 300 after 359 seconds and 500
// after 360.
int ScoreOf(const Call& call, const Row& side) {
    const std::int64_t elapsed = call.Now() - side.Int64("starts");
    const std::int64_t length = side.Int64("ends") - side.Int64("starts");
    std::int64_t score = side.Int("score");
    // Multiplying the elapsed time by 100 instead of dividing the length keeps the comparison
    // exact in integers. The maximum means that a step can't lower a score that is already stored.
    for (const BotRun& run : BOT_RUNS)
        if (elapsed * 100 >= length * run.timePercent)
            score = std::max(score, side.Int64("bot_goal") * run.goalPercent / 100);
    return static_cast<int>(score);
}

/// A race as one of its two players sees it; false when that player is not in it.
struct Race {
    // The two queries differ only in the comparison of user_id, so the opponent is whoever else
    // has a side in this race.
    Race(Call& call, int raceId, int userId)
        : own(call.db.First(SIDES + "WHERE race_id = ? AND user_id = ?", raceId, userId)),
          other(call.db.First(SIDES + "WHERE race_id = ? AND user_id != ?", raceId, userId)),
          ownScore(ScoreOf(call, own)), otherScore(ScoreOf(call, other)),
          secondsLeft(HasEnded() ? 0 : own.Int64("ends") - call.Now()) {}

    explicit operator bool() const { return static_cast<bool>(own); }
    int Id() const { return own.Int("race_id"); }
    // Goes by the settled flag, not by the clock. BringUpToDate must therefore run before a Race
    // is built, or one whose time is up would still count as running.
    bool HasEnded() const { return own.Bool("is_settled"); }
    /// A tie above 0 is a win for both.
    bool IsWinning() const { return ownScore > 0 && ownScore >= otherScore; }
    // In a tie above 0 each player sees their own id here: at 500 to 500 both lead. At 0 to 0
    // nobody does, and the id is 0.
    int LeaderId() const { return IsWinning() ? own.Int("user_id") : otherScore > 0 ? other.Int("user_id") : 0; }

    // Members are initialised in the order they are declared here. The scores read the rows, and
    // secondsLeft reads own through HasEnded(), so the rows have to stay first.
    Row own, other;
    int ownScore, otherScore;
    std::int64_t secondsLeft;
};

/// Every method begins with this. It also gives the made-up players a past, for the boards.
void BringUpToDate(Call& call) {
    // The past is derived from the id, so it is the same in any database: id 4 gets 4 + 28 % 23 =
    // 9 wins and a streak of 12 % 5 = 2. A streak is at most 4 and wins are at least 4, so the two
    // never contradict each other. Rows that exist keep their counts.
    call.db.Run("INSERT OR IGNORE INTO racers (user_id, win_count, streak_count) "
                "SELECT id, 4 + id * 7 % 23, id * 3 % 5 FROM users WHERE is_made_up");
    // The later updates of racers would silently change nothing if the caller had no row.
    call.db.Run("INSERT OR IGNORE INTO racers (user_id) VALUES (?)", call.userId);

    // Settles the races whose time is up, one side at a time, so a race turns up once for each
    // player. The earliest end comes first because a streak depends on the order of results.
    for (const Row& side : call.db.All(SIDES + "WHERE NOT is_settled AND ends <= ? ORDER BY ends", call.Now())) {
        const Race race(call, side.Int("race_id"), side.Int("user_id"));
        // This fixes a bot's worked-out score in its row. For a human it writes back the value
        // already there. The opponent's turn in this loop gets the same result, since at the end
        // of the time the bot's full goal applies either way.
        call.db.Run("UPDATE race_sides SET score = ? WHERE race_id = ? AND user_id = ?", race.ownScore, race.Id(),
                    side.Int("user_id"));
        // ?1 is 1 for a win and 0 otherwise, so a streak of 3 becomes (3 + 1) * 1 = 4 or (3 + 1) *
        // 0 = 0.
        call.db.Run("UPDATE racers SET win_count = win_count + ?1, streak_count = (streak_count + 1) * ?1 "
                    "WHERE user_id = ?2",
                    race.IsWinning() ? 1 : 0, side.Int("user_id"));
    }
    // Has to follow the loop, which finds its sides by this flag. Once it is set, the race is not
    // counted again.
    call.db.Run("UPDATE races SET is_settled = 1 WHERE NOT is_settled AND ends <= ?", call.Now());
}

// Race ids only grow, so the highest one is the newest race. MAX over no rows still gives one row,
// holding NULL, so callers test the Race for "no race yet", as Match and PlayerMatched do.
Race LatestRace(Call& call) {
    BringUpToDate(call);
    const Row latest = call.db.First("SELECT MAX(race_id) AS id FROM race_sides WHERE user_id = ?", call.userId);
    return {call, latest.Int("id"), call.userId};
}

// The id comes from the request but the player is the caller, so the id of a race between two
// other players gives a Race that is false.
Race NamedRace(Call& call) {
    BringUpToDate(call);
    return {call, call.Int("match_id"), call.userId};
}

/// The game reads the code only from a reply that has data.
Json Fail(Call& call, Code code, Json data = Json::Object()) {
    // Unlike a thrown Refusal this does not leave the method; the caller has to return the result.
    call.code = code;
    return data;
}

/// The sample players' pictures fit their names; anybody else's name says nothing of them.
int PictureOf(const Call& call, const Row& racer) {
    const std::string name = racer.Text("user_name");
    for (const Json& player : call.Catalogue("players").Items())
        if (player["name"].AsText() == name)
            if (const auto picture = player["picture"].AsInteger(); picture >= 1 && picture <= PROFILE_PICTURES)
                return static_cast<int>(*picture);
    // Gives a steady picture from 1 to 6: user 8 gets 8 % 6 + 1 = 3. A sample player whose
    // catalogue picture is out of range ends up here as well.
    return racer.Int("user_id") % PROFILE_PICTURES + 1;
}

// The reply starts as a copy of the row's columns, so the column names in RACERS are also field
// names that the game receives.
Json PlayerInfo(const Call& call, const Row& racer, int score, int rank) {
    return Json(racer.columns)
        .Set("rank", rank)
        .Set("run_event_score", score)
        .Set("profile_id", PictureOf(call, racer));
}

Json Standings(Call& call, const Race& race) {
    const auto info = [&call](const Row& side, int score, int rivalScore) {
        const Row racer = call.db.First(RACERS + "WHERE user_id = ?", side.Int("user_id"));
        // A tie ranks both players 1, even at 0 to 0, where LeaderId names nobody. At 300 to 500
        // the ranks are 2 and 1.
        return PlayerInfo(call, racer, score, score >= rivalScore ? 1 : 2);
    };
    return Json::Object({{"user", info(race.own, race.ownScore, race.otherScore)},
                         {"opponent", info(race.other, race.otherScore, race.ownScore)},
                         {"remaining_time", race.secondsLeft},
                         {"leading_user_id", race.LeaderId()},
                         {"match_id", race.Id()}});
}

Json MatchData(Call& call, const Race& race) {
    // The goal doubles as the mark of a bot. EnterBot never sets it to 0: the lowest is 1000 * 60
    // / 100 = 600.
    return Standings(call, race).Set("is_opponant_bot", race.other.Bool("bot_goal"));
}

Json StatsOf(Call& call, const Race& race) {
    const bool bothRan = race.ownScore > 0 && race.otherScore > 0;
    // A settled race counts as played only if both sides scored: 500 to 300 is Ended, while 500 to
    // 0 is NotPlayed, although it still counts as a win for the first.
    const Reason reason = !race.HasEnded() ? Reason::Running : bothRan ? Reason::Ended : Reason::NotPlayed;
    const Json status = Json::Object({{"is_completed", race.HasEnded()},
                                      {"reason_id", static_cast<int>(reason)},
                                      {"reason_message", engine::EnumName(reason)}});
    return Standings(call, race).Set("event_status", status);
}

void Enter(Call& call, int raceId, int userId, std::int64_t botGoal = 0) {
    call.db.Run("INSERT INTO race_sides (race_id, user_id, bot_goal) VALUES (?, ?, ?)", raceId, userId, botGoal);
    // Whoever enters a race stops waiting, so the next search does not draw them into a second
    // one.
    call.db.Run("UPDATE racers SET waits_until = 0 WHERE user_id = ?", userId);
}

void EnterBot(Call& call, int raceId) {
    const std::vector<Row> bots = call.db.All("SELECT id FROM users WHERE is_made_up ORDER BY id");
    if (bots.empty())
        throw Refusal{Code::NotFound, "There is nobody to race"};
    // Strides that look random from one race to the next, and replay.
    const std::size_t turn = raceId;
    // The remainder runs from 0 to 50, so the bot aims at 60 to 110 percent. Race 2 gives 74 % 51
    // = 23 and thus 83 percent; with a yardstick of 2000 the goal is 1660.
    const std::int64_t percent = BOT_LEAST_PERCENT + turn * 37 % (BOT_PERCENT_SPREAD + 1);
    const Row past = call.db.First("SELECT MAX(score) AS best FROM race_sides WHERE user_id = ?", call.userId);
    // A player without a good score yet is measured against 1000, so a first race is not against a
    // goal near 0.
    const int yardstick = std::max(past.Int("best"), BOT_LEAST_YARDSTICK);
    // In race 2 with ten bots, 26 % 10 picks the bot at index 6. The goal is multiplied in 64 bits
    // and capped before it is stored, so a huge best score can't overflow.
    Enter(call, raceId, bots.at(turn * 13 % bots.size()).Int("id"),
          std::min<std::int64_t>(yardstick * percent / 100, Call::MAX_INT));
}

Json Match(Call& call) {
    const int hours = call.Int("event_time", 1, MAX_HOURS);
    // Asking again during a race returns that race, whatever length is asked for now, so a player
    // is in one running race at a time.
    if (const Race current = LatestRace(call); current && !current.HasEnded())
        return MatchData(call, current);

    call.db.Run("INSERT INTO races (starts, ends) VALUES (?, ?)", call.Now(), call.Now() + hours * SECONDS_PER_HOUR);
    const int raceId = call.db.LastId();
    // The caller goes in before the search. Enter clears their waits_until, so they can't be found
    // as their own opponent.
    Enter(call, raceId, call.userId);
    // Of several waiting players, the one who asked last is taken. If nobody's wait is still open,
    // a bot steps in.
    if (const Row waiting =
            call.db.First("SELECT user_id FROM racers WHERE waits_until > ? ORDER BY waits_until DESC", call.Now()))
        Enter(call, raceId, waiting.Int("user_id"));
    else
        EnterBot(call, raceId);
    return MatchData(call, {call, raceId, call.userId});
}

Json PlayerMatched(Call& call) {
    const Race race = LatestRace(call);
    const bool isClaimed = race.own.Bool("is_claimed");
    // Each call renews the wait. A player with an ended but unclaimed race is not put up, because
    // a newer race would hide the old one from LatestRace. A claimed race has always ended, as
    // RewardClaim refuses a running one.
    if (!race || isClaimed)
        call.db.Run("UPDATE racers SET waits_until = ? WHERE user_id = ?", call.Now() + WAITING_SECONDS, call.userId);
    if (!race)
        return Fail(call, Code::NoSuchMatch);

    Json reply =
        Json::Object({{"is_matched", !race.HasEnded()}, {"match_id", race.Id()}, {"is_reward_claimed", isClaimed}});
    // An ended race still sends its id and claim flag along with the code, but no standings.
    if (race.HasEnded())
        return Fail(call, Code::RunEventEnded, reply);
    return reply.Set("match_data", MatchData(call, race))
        .Set("remaining_time", race.secondsLeft)
        .Set("leading_user_id", race.LeaderId());
}

Json Stats(Call& call) {
    const Race race = NamedRace(call);
    return race ? StatsOf(call, race) : Fail(call, Code::NoSuchMatch);
}

Json UpdateStats(Call& call) {
    const Race race = NamedRace(call);
    if (!race || race.HasEnded())
        return Fail(call, race ? Code::RunEventEnded : Code::NoSuchMatch);
    // A side keeps its best single run: after 700, a report of 500 leaves 700.
    call.db.Run("UPDATE race_sides SET score = MAX(score, ?) WHERE race_id = ? AND user_id = ?",
                call.Int("run_event_score"), race.Id(), call.userId);
    // The race is loaded anew because the one above still holds the score from before the update.
    return StatsOf(call, {call, race.Id(), call.userId});
}

Json RewardClaim(Call& call) {
    const Race race = NamedRace(call);
    if (!race)
        return Fail(call, Code::NoSuchMatch);
    if (!race.HasEnded())
        throw Refusal{Code::InsufficientResource, "The race is still on"};
    // Besides recording the claim, this flag lets PlayerMatched put the player up for the next
    // race.
    call.db.Run("UPDATE race_sides SET is_claimed = 1 WHERE race_id = ? AND user_id = ?", race.Id(), call.userId);
    return Json::Object();
}

Json Board(Call& call, const std::string& column) {
    Json rows = Json::Array();
    // A column name can't be a bound parameter, so it is joined into the text; Leaderboard passes
    // nothing but its own two literals. The last sort key, user_id, keeps the order of equal
    // players fixed. A caller without wins takes part in the sorting but can still fall below the
    // limit.
    const std::string query =
        RACERS + "WHERE win_count > 0 OR user_id = ? ORDER BY " + column + " DESC, win_count DESC, user_id LIMIT ?";
    // Ranks are row numbers, so equal players get different ranks. The score is 0 because a board
    // covers no particular race.
    for (int rank = 1; const Row& racer : call.db.All(query, call.userId, BOARD_ROWS))
        rows.Add(PlayerInfo(call, racer, 0, rank++));
    return rows;
}

Json Leaderboard(Call& call) {
    // Without this, races that have run out but are not settled yet would be missing from the
    // counts.
    BringUpToDate(call);
    return Json::Object(
        {{"win_count_leaderboard", Board(call, "win_count")}, {"win_streak_leaderboard", Board(call, "streak_count")}});
}

// The constant's initialiser does the registering, before any request is served; its value is not
// used.
const bool registered = RegisterFeature({
    .tables = TABLES,
    .methods = {{"opponant.match", Access::User, Match},
                {"runEvent.playerMatched", Access::User, PlayerMatched},
                {"runEvent.stats", Access::User, Stats},
                {"runEvent.updateStats", Access::User, UpdateStats},
                {"runEvent.rewardClaim", Access::User, RewardClaim},
                {"runEvent.leaderboard", Access::User, Leaderboard}},
});

} // namespace

} // namespace server
