/*
 * Keeps the friends who are ahead of the run's score and works out from that list whom to beat
 * next. A request goes in two steps: the social login supplies the friends' ids, then the
 * leaderboard is asked with them and answers through its success or failure event. A good reply
 * replaces the list, answers the waiting callback and raises the update event. The getters compare
 * the list with the live score, so the rival moves on without a new request.
 */
#include "game/hud/run/FriendsHighScore.h"

#include "engine/scene/Binder.h"
#include "game/backend/login/FacebookLogin.h"
#include "game/backend/login/UserLogin.h"
#include "game/backend/modules/LeaderBoardModule.h"
#include "game/core/common/Log.h"
#include "game/core/flow/GameController.h"
#include "game/core/flow/ScoreManager.h"
#include "game/meta/leaderboard/Leaderboardscreen.h"
#include "game/ui/popups/LoadingScreen.h"

namespace game {

REGISTER_COMPONENT(FriendsHighScore);

namespace {
constexpr int FRIEND_LIMIT = 10;
}

void FriendsHighScore::OnEnable() {
    if (!FacebookLogin::IsUserloggedIn())
        ownScoreToBeat.Raise();
}

void FriendsHighScore::OnStart() {
    if (FacebookLogin::IsUserloggedIn())
        GetNextHighScore({});
    UserLogin::onFacebookLogin.Add({this, &FriendsHighScore::OnfacebookConnect});
    Leaderboardscreen::onGoogleAccountConnect.Add({this, &FriendsHighScore::ClearFriendList});
    GameController::OnPrepareRun.Add({this, &FriendsHighScore::ClearFriendList});
}

void FriendsHighScore::OnfacebookConnect(bool value) {
    Log::Print("[Facebook] ::: {}, Requesting for high score", TrueOrFalse(value));
    LoadingScreen::Hide();
    if (value)
        GetStartHighScore({});
    else
        ClearFriendList();
}

void FriendsHighScore::GetNextHighScore(Callback<int> isDone) {
    Fetch({.isFromStart = false, .isDone = std::move(isDone)});
}

void FriendsHighScore::GetStartHighScore(Callback<int> isDone) {
    Fetch({.isFromStart = true, .isDone = std::move(isDone)});
}

void FriendsHighScore::Fetch(Request next) {
    // Stored before the ids are asked for, because OnFriendsKnown reads isFromStart from it and
    // the reply handlers take isDone from it.
    request = std::move(next);
    FacebookLogin::GetInstance()->GetFbFriends({this, &FriendsHighScore::OnFriendsKnown});
}

void FriendsHighScore::OnFriendsKnown(const std::string& ids, int) {
    LeaderBoardModule::onGetNextHighScoreSuccess.AddIfAbsent({this, &FriendsHighScore::OnScores});
    LeaderBoardModule::onGetNextHighScoreFailure.AddIfAbsent({this, &FriendsHighScore::OnFailure});
    const int score = request.isFromStart ? 0 : ScoreManager::GetInstance()->totalScore();
    LeaderBoardModule::GetNextHighScore(FRIEND_LIMIT, score, ids);
}

void FriendsHighScore::OnScores(const NextHighScoreResponse& reply) {
    friendsScore = reply.friends_next_score_list;
    // The caller hears first: it has to know of an empty list before it is told to choose from it.
    std::exchange(request.isDone, {})(std::ssize(friendsScore));
    onHighScoreUpdated.Raise();
}

// Answers 0 with an emptied list, just as a reply without friends would, but does not raise
// onHighScoreUpdated.
void FriendsHighScore::OnFailure(const NextHighScoreResponse& reply) {
    Log::Print("[FiendsHighScore] ::: {} {}", reply.responseCode, reply.infoMessage);
    ClearFriendList();
    if (!request.isFromStart)
        FacebookLogin::GetInstance()->FBLogout();
    std::exchange(request.isDone, {})(0);
}

const FriendsNextScoreList* FriendsHighScore::GetFriendHighScore() const {
    const int total = ScoreManager::GetInstance()->totalScore();
    // The first match is the nearest rival only because the list runs lowest first; nothing here
    // sorts it. With scores 100, 250 and 400 and a total of 250 the rival is 400, since a tie is
    // not ahead.
    const auto rival =
        std::ranges::find_if(friendsScore, [=](const auto& entry) { return entry.highest_score > total; });
    return rival == friendsScore.end() ? nullptr : &*rival;
}

const FriendsNextScoreList* FriendsHighScore::GetNextProfilePic() const {
    const FriendsNextScoreList* rival = GetFriendHighScore();
    const std::size_t next = rival ? rival - friendsScore.data() + 1 : 1;
    return next < friendsScore.size() ? &friendsScore[next] : nullptr;
}

} // namespace game
