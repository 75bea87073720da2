/*
 * Sends the race event's requests, all built on the same leading parameters. Claims and player
 * matching go through Get with a pair of events of one type. The match, leaderboard and stats
 * requests go straight to RESTApiService, because their failures carry a BadRequestType instead of
 * the response.
 */
#include "game/backend/modules/RunEventModule.h"

#include "game/backend/rest/RESTApiService.h"
#include "game/backend/rest/RestApiConstants.h"
#include "game/core/common/GameVariables.h"
#include "game/meta/race/RunEventDetails.h"

namespace game {

namespace {

/// These requests put the user before the application key.
Parameters UserFirst() {
    // The user and token are read anew for each request, so one that is built after a change of
    // account carries the new user.
    return Parameters()
        .Add("user_id", *GameVariables::UserId)
        .Add("access_token", *GameVariables::accessToken)
        .Add(RestApiConstants::APPLICATION_KEY, RestApiConstants::APPICATION_KEY_VALUE());
}

} // namespace

void RunEventModule::ClaimReward(int matchId) {
    Get(UserFirst().Method("runEvent.rewardClaim").Add("match_id", matchId), onClaimSuccess, onClaimFailure);
}

void RunEventModule::RunEventOpponentMatch(int eventHour) {
    // Success and failure carry different types here, so each event is wrapped by Fire on its own.
    RESTApiService::Request(UserFirst().Add("event_time", eventHour).Method("opponant.match"),
                            Fire(onOpponentMatchSuccess), Fire(onOpponentMatchFailure));
}

void RunEventModule::RunEventLeaderboard() {
    RESTApiService::Request(UserFirst().Method("runEvent.leaderboard"), Fire(onLeaderboardSuccess),
                            Fire(onLeaderboardFailure));
}

void RunEventModule::RunEventStats(int matchId) {
    RESTApiService::Request(UserFirst().Add("match_id", matchId).Method("runEvent.stats"), Fire(onStatsSuccess),
                            Fire(onStatsFailure));
}

// The match id and the score come from the same race, so the score cannot land on another match.
void RunEventModule::RunEventUpdateStats(const RunEventDetails& race) {
    RESTApiService::Request(UserFirst()
                                .Add("match_id", race.matchId)
                                .Add("run_event_score", race.user.run_event_score)
                                .Method("runEvent.updateStats"),
                            Fire(onStatsSuccess), Fire(onStatsFailure));
}

void RunEventModule::RunEventPlayerMatched() {
    Get(UserFirst().Method("runEvent.playerMatched"), onPlayerMatchedSuccess, onPlayerMatchedFailure);
}

} // namespace game
