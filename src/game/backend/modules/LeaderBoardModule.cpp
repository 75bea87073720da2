/*
 * Requests the leaderboards and the next scores to beat, and routes each reply to the event pair
 * of its own board. The requests differ in method name and parameters only, and nothing is cached
 * here.
 */
#include "game/backend/modules/LeaderBoardModule.h"

namespace game {

void LeaderBoardModule::GetGlobalLeaderboard(int count) {
    Get(Parameters::Identified().Add("limit", count).Method("leaderboard.global"), onGlobalLeaderboardSuccess,
        onGlobalLeaderboardFailure);
}

// The ids go out as a single parameter, unchanged; an empty string is still sent.
void LeaderBoardModule::GetFacebookLeaderboard(int count, const std::string& userIds) {
    Get(Parameters::Identified().Add("fb_friends_id", userIds).Add("limit", count).Method("leaderboard.fbfriends"),
        onFbLeaderboardSuccess, onFbLeaderboardFailure);
}

void LeaderBoardModule::GetVIPLeaderboard(int count) {
    Get(Parameters::Identified().Add("limit", count).Method("leaderboard.vip"), onVipLeaderboardSuccess,
        onVipLeaderboardFailure);
}

// Sends the score as given, so the caller decides which score the friends are compared with.
void LeaderBoardModule::GetNextHighScore(int count, int currentScore, const std::string& userIds) {
    Get(Parameters::Identified()
            .Add("user_current_score", currentScore)
            .Add("fb_friends_id", userIds)
            .Add("limit", count)
            .Method("friends.nextScore"),
        onGetNextHighScoreSuccess, onGetNextHighScoreFailure);
}

} // namespace game
