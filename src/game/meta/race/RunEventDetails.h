#pragma once

#include "engine/dates/DateTime.h"
#include "game/backend/models/RunEventModels.h"
#include "game/meta/race/RunEventRcData.h"

namespace game {

/// The device's copy of the player's race, kept in "EventData.dat".
class RunEventDetails {
public:
    /// A missing or damaged file is replaced by a blank record.
    static RunEventDetails Load();
    static void SaveLocal(const RunEventDetails& details);

    /// Forgets the match.
    void Reset();
    void PlayerMatched(const RunEventPlayerMatched& reply);
    void FoundOpponent(const RunEventOpponentMatch& reply);
    /// While the race is on, a score that the server has not heard of yet stays.
    void UpdateStats(const RunEventStats& reply);
    RunEventStats EventStats() const;

    bool IsOver() const { return eventStatus.is_completed || remainingTime <= 0; }
    /// Only the server's last word on a race that is over names its winner.
    bool HasFinalScores() const { return eventStatus.is_completed; }
    bool IsUserLeading() const { return leadingUserId == user.user_id; }
    /// Also with a tie above 0.
    bool IsUserWinner() const;

    void Fields(engine::JsonFields& f);

    int totalRun = 0;
    /// The player's score when the two were last compared.
    int lastCompareScore = -1;
    int lasShownHighScore = 0;
    int leadingUserId = 0;
    int matchId = 0;
    /// Seconds until the winner is declared.
    double remainingTime = 0;
    bool isMatched = false;
    RunEventPlayerInfo user, opponent;
    RunEventStatus eventStatus;
    engine::DateTime lastExitTime;
    bool lastWinnerShown = false;
    /// Nothing from the server has been applied yet.
    bool isNewObject = true;
    /// What the event offered when the race began, for a win after the event has gone from the configuration.
    RunEventReward reward;
};

} // namespace game
