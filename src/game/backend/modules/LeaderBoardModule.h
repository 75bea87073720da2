#pragma once

#include "game/backend/models/LeaderboardModels.h"
#include "game/backend/rest/BaseHandler.h"

namespace game {

/// `count` is the largest number of rows wanted; `userIds` are the friends' social ids, separated by commas.
class LeaderBoardModule : BaseHandler {
public:
    static inline OneShot<LeaderBoardResponse> onGlobalLeaderboardSuccess, onGlobalLeaderboardFailure;
    static inline OneShot<FacebookleaderboardResponse> onFbLeaderboardSuccess, onFbLeaderboardFailure;
    static inline OneShot<VIPLeaderboardResponse> onVipLeaderboardSuccess, onVipLeaderboardFailure;
    static inline OneShot<NextHighScoreResponse> onGetNextHighScoreSuccess, onGetNextHighScoreFailure;

    static void GetGlobalLeaderboard(int count);
    static void GetFacebookLeaderboard(int count, const std::string& userIds);
    static void GetVIPLeaderboard(int count);
    static void GetNextHighScore(int count, int currentScore, const std::string& userIds);
};

} // namespace game
