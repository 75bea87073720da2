#pragma once

#include "game/Engine.h"
#include "game/backend/models/LeaderboardModels.h"

namespace game {

/// The best scores of the friends who are still ahead of this run, lowest first.
class FriendsHighScore : public Component {
public:
    static inline Event<> onHighScoreUpdated;
    /// There are no friends to beat, because the player is not logged in to the social network.
    static inline Event<> ownScoreToBeat;

    static Ref<FriendsHighScore> Instance() { return engine::FindSingleton<FriendsHighScore>(); }

    /// Answers with the number of friends above the run's score. A failure also ends the social login.
    void GetNextHighScore(Callback<int> isDone);
    /// The same for a score of 0, and without the log-out.
    void GetStartHighScore(Callback<int> isDone);
    /// The friend to beat now, and the one after; null when there is none. Valid until the list changes.
    const FriendsNextScoreList* GetFriendHighScore() const;
    const FriendsNextScoreList* GetNextProfilePic() const;
    void ClearFriendList() { friendsScore.clear(); }

private:
    struct Request {
        bool isFromStart = false;
        Callback<int> isDone;
    };

    void OnEnable() override;
    void OnStart() override;
    void OnfacebookConnect(bool value);
    void Fetch(Request next);
    void OnFriendsKnown(const std::string& ids, int count);
    void OnScores(const NextHighScoreResponse& reply);
    void OnFailure(const NextHighScoreResponse& reply);

    std::vector<FriendsNextScoreList> friendsScore;
    /// The latest; an earlier one that is still under way shares its answer.
    Request request;
};

} // namespace game
