/*
 * Counts down the points to a target score and reports once when the run has passed it. Setting a
 * target arms the component; each update while playing refreshes the text, and passing the score
 * disarms it until another target is set. Friends and the player share this path and differ in the
 * picture shown.
 */
#include "game/hud/run/ScoreToBeat.h"

#include "engine/base/Random.h"
#include "engine/ui/Widgets.h"
#include "game/backend/login/FacebookLogin.h"
#include "game/backend/models/LeaderboardModels.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/flow/GameController.h"
#include "game/core/flow/ScoreManager.h"
#include "game/meta/race/RunEventManager.h"
#include "game/ui/text/Counts.h"

namespace game {

REGISTER_COMPONENT(ScoreToBeat);

void ScoreToBeat::Bind(Binder& scene) {
    scene.Field("scorePanel", scorePanel);
    scene.Field("friendsHighScore", friendsHighScore);
    scene.Field("userprofilePic", userprofilePic);
    scene.Field("userProfilePicImage", userProfilePicImage);
    scene.RequiredValue("defaultFacebookDp", defaultFacebookDp);
    scene.RequiredValue("profileSprites", profileSprites);
}

void ScoreToBeat::OnEnable() {
    userProfilePicImage->SetSprite(profileSprites.at(engine::Random::Range(0, std::ssize(profileSprites))));
}

void ScoreToBeat::OnUpdate() {
    if (!canUpdate || !GameController::IsInState(GameState::Playing))
        return;
    ShowRemaining();
    if (ScoreManager::GetInstance()->totalScore() > scoreToBeat) {
        // Disarmed before the event, because a listener may set the next target from inside it;
        // clearing the flag afterwards would stop that new count-down.
        canUpdate = false;
        onBeatscore.Raise(userId);
    }
}

void ScoreToBeat::ShowRemaining() {
    const int remaining = scoreToBeat - ScoreManager::GetInstance()->totalScore();
    // The text is rebuilt only when the number changes. At 0 or below, the last positive number
    // stays.
    if (remaining > 0 && std::exchange(oldFriendScore, remaining) != remaining)
        friendsHighScore->SetText(CountText(remaining));
}

void ScoreToBeat::SetTarget(int id, int score, bool isFriend) {
    userId = id;
    scoreToBeat = score;
    canUpdate = true;
    ShowRemaining();
    userprofilePic->GetObject().SetActive(isFriend);
    userProfilePicImage->GetObject().SetActive(!isFriend);
    // A race shows its own opponent in this corner.
    scorePanel->SetActive(!RunEventManager::Active);
}

void ScoreToBeat::SetOwnHighScore(int count) {
    SetTarget(UserDetail::Profile().userId, count, false);
}

void ScoreToBeat::SetOtherDetail(const FriendsNextScoreList& rival) {
    SetTarget(rival.user_id, rival.highest_score, true);
    // Covers the previous friend's photo until this one's arrives.
    SetImage(defaultFacebookDp);
    if (IsRunning())
        FetchPhoto(rival.facebook_id, 1);
}

void ScoreToBeat::SetImage(const engine::ui::Sprite& photo) {
    userprofilePic->SetSprite(photo);
}

void ScoreToBeat::FetchPhoto(std::string socialId, int retries) {
    // Remembers whose photo was asked for, so a late one is dropped if the target has changed. An
    // empty photo counts as a failure; starting with 1 retry means two attempts at most.
    const auto onPhoto = [=, this, holder = userId](const engine::ui::Sprite& photo) {
        if (holder != userId)
            return;
        if (photo)
            SetImage(photo);
        else if (retries > 0)
            FetchPhoto(socialId, retries - 1);
    };
    FacebookLogin::GetInstance()->GetFBPicture(socialId, {this, onPhoto});
}

} // namespace game
