#pragma once

#include "game/backend/models/RunEventModels.h"
#include "game/backend/rest/BaseHandler.h"

namespace game {

class RunEventDetails;

/// The race event's requests. Those that fail with a `BadRequestType` also show the failure to the player.
class RunEventModule : BaseHandler {
public:
    static inline OneShot<ResponseMessage> onClaimSuccess, onClaimFailure;
    static inline OneShot<game::RunEventOpponentMatch> onOpponentMatchSuccess;
    static inline OneShot<RunEventLeaderBoardResponse> onLeaderboardSuccess;
    static inline OneShot<game::RunEventStats> onStatsSuccess;
    static inline Event<BadRequestType> onOpponentMatchFailure, onLeaderboardFailure, onStatsFailure;
    static inline OneShot<game::RunEventPlayerMatched> onPlayerMatchedSuccess, onPlayerMatchedFailure;

    static void ClaimReward(int matchId);
    static void RunEventOpponentMatch(int eventHour);
    static void RunEventLeaderboard();
    static void RunEventStats(int matchId);
    /// Answers through the events of `RunEventStats`.
    static void RunEventUpdateStats(const RunEventDetails& race);
    static void RunEventPlayerMatched();
};

} // namespace game
