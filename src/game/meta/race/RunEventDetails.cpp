/*
 * Holds the rules by which server replies change the race's record, and the field list that stores
 * it. A match reply sets up the players, and stats replies then refresh scores, leader and status.
 * Applying any of these replies clears `isNewObject`, which other code reads as "the server knows
 * this race".
 */
#include "game/meta/race/RunEventDetails.h"

#include "engine/saves/DataFolder.h"
#include "game/backend/profile/SaveGameData.h"
#include "game/core/common/Log.h"
#include "game/meta/race/RunEventManager.h"

namespace game {

namespace {

std::filesystem::path SavePath() {
    return engine::DataFolder::Path("EventData.dat");
}

} // namespace

RunEventDetails RunEventDetails::Load() {
    if (const auto saved = SaveGameData::GetData<RunEventDetails>(SavePath()))
        return *saved;
    const RunEventDetails blank;
    SaveLocal(blank);
    return blank;
}

void RunEventDetails::SaveLocal(const RunEventDetails& details) {
    SaveGameData::SaveData(details, SavePath());
}

// The reward, the remaining time and `isNewObject` survive a reset, so test `isMatched` before
// relying on them.
void RunEventDetails::Reset() {
    Log::Print("[RunEventDetails] ::: Resetting Data");
    user = opponent = {};
    eventStatus = {};
    matchId = lasShownHighScore = totalRun = 0;
    // Not 0, which is a possible score.
    lastCompareScore = -1;
    RunEventManager::Active = isMatched = false;
}

void RunEventDetails::PlayerMatched(const RunEventPlayerMatched& reply) {
    leadingUserId = reply.leading_user_id;
    matchId = reply.match_id;
    user = reply.match_data.user;
    opponent = reply.match_data.opponent;
    remainingTime = reply.remaining_time;
    RunEventManager::Active = isMatched = reply.is_matched;
    lastWinnerShown = isNewObject = false;
}

void RunEventDetails::FoundOpponent(const RunEventOpponentMatch& reply) {
    // Must come first, since it would wipe the match id and the players set below. The leader is
    // not part of this reply and arrives with the stats.
    Reset();
    remainingTime = reply.remaining_time;
    matchId = reply.match_id;
    user = reply.user;
    opponent = reply.opponent;
    RunEventManager::Active = isMatched = true;
    lastWinnerShown = isNewObject = false;
}

void RunEventDetails::UpdateStats(const RunEventStats& reply) {
    // Read before `user` is overwritten. With 900 here and 700 in the reply, an open race keeps
    // 900 and a completed one takes 700.
    const int localScore = user.run_event_score;
    remainingTime = reply.remaining_time;
    user = reply.user;
    opponent = reply.opponent;
    leadingUserId = reply.leading_user_id;
    eventStatus = reply.event_status;
    isNewObject = false;
    if (!eventStatus.is_completed)
        user.run_event_score = std::max(user.run_event_score, localScore);
}

RunEventStats RunEventDetails::EventStats() const {
    RunEventStats stats;
    stats.leading_user_id = leadingUserId;
    stats.opponent = opponent;
    stats.user = user;
    stats.remaining_time = remainingTime;
    return stats;
}

bool RunEventDetails::IsUserWinner() const {
    // At 500 each the player wins whoever leads; at 0 each the leader's id decides.
    return IsUserLeading() || (user.run_event_score > 0 && user.run_event_score == opponent.run_event_score);
}

// Serves both reading and writing, so a renamed key loses the value in files already stored.
void RunEventDetails::Fields(engine::JsonFields& f) {
    f("totalRun", totalRun)("lastCompareScore", lastCompareScore)("lasShownHighScore", lasShownHighScore);
    f("leadingUserId", leadingUserId)("matchId", matchId)("remainingTime", remainingTime)("isMatched", isMatched);
    f("user", user)("opponent", opponent)("eventStatus", eventStatus);
    f("lastWinnerShown", lastWinnerShown)("isNewObject", isNewObject)("reward", reward);

    // The time travels as text. When reading, text that does not parse leaves the current value.
    std::string exitTime = lastExitTime.Format();
    f("lastExitTime", exitTime);
    if (f.IsReading())
        lastExitTime = engine::DateTime::Parse(exitTime).value_or(lastExitTime);
}

} // namespace game
