/*
 * Settles a finished run into the profile and answers questions about it. StoreGameDetails reads
 * the counters of GameController's current run, so it has to be called while they still describe
 * the run that ended. It also sets aside the best score from before the run, which IsHighScore
 * needs once the new best has overwritten highScore.
 */
#include "game/backend/profile/UserDetail.h"

#include "engine/base/Saturating.h"
#include "engine/saves/Preferences.h"
#include "game/backend/login/FacebookLogin.h"
#include "game/backend/rest/RestApiMethods.h"
#include "game/core/common/GameConstants.h"
#include "game/core/common/UtilityFunctions.h"
#include "game/core/flow/GameController.h"
#include "game/core/flow/ScoreManager.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/services/kpi/KpiManager.h"
#include "game/services/kpi/PowerUpKpi.h"

namespace game {

namespace {

// Refers to the controller's live counters, not to a copy; a GameController must exist.
const RunCounters& CurrentRun() {
    return GameController::GetInstance()->run;
}

} // namespace

void UserDetail::StoreGameDetails(int coinCount, int score) {
    // Comes before highScore is changed below, because the old best is part of the message.
    SendFacebookNotification(score, userData.highScore);
    engine::AddSaturating(userData.coinCount, coinCount);
    bestBeforeRun = userData.highScore;
    if (userData.highScore < score) {
        AnalyticManager::ReportWithoutDesignEvent(AnalyticParameterName::HIGHSCORE, score);
        userData.highScore = score;
    }
    const int character = engine::Preferences::GetInt(GameConstants::PreferenceKey::OutFitId, 1);
    AnalyticManager::ReportWithoutDesignEvent(AnalyticParameterName::RUN_STATS,
                                              UtilityFunctions::GetCharacterName(character), GetRunStats(),
                                              GetSwipeCount());
    if (const auto tracker = KpiManager::Get<PowerUpKpi>())
        tracker->SendEvent();
    engine::AddSaturating(userData.totalDistanceTravelled, CurrentRun().distanceTravelled);
}

// The scores are passed by value, so the friends callback does not depend on highScore, which the
// caller goes on to overwrite.
void UserDetail::SendFacebookNotification(int newScore, int oldScore) {
    if (!FacebookLogin::GetInstance() || !FacebookLogin::IsUserloggedIn())
        return;
    FacebookLogin::GetInstance()->GetFbFriends({this, [=](const std::string& ids, int count) {
                                                    if (count > 0)
                                                        RestApiMethods::SendPushNotification(oldScore, newScore, ids,
                                                                                             {}, {});
                                                }});
}

bool UserDetail::IsHighScore() const {
    // With an old best of 500 and a run of 800, highScore is already 800 after storing, but
    // bestBeforeRun still holds 500, so the answer stays true. An old best of 0 gives false: a
    // first score beats nothing.
    const int best = bestBeforeRun.value_or(userData.highScore);
    return best > 0 && best < ScoreManager::GetInstance()->totalScore();
}

std::string UserDetail::GetRunStats() {
    const RunCounters& run = CurrentRun();
    return fmt::format("RunStats::DistanceCovered:{}, ReviveCount:{}, CoinsSpentInRevive:{}", run.distanceTravelled,
                       run.reviveCount, run.coinsSpentInRevive);
}

std::string UserDetail::GetSwipeCount() {
    const RunCounters& run = CurrentRun();
    return fmt::format("Swipe::Left:{}, Right:{}, Up:{}, Down:{}", run.swipeLeftCount, run.swipeRightCount,
                       run.swipeUpCount, run.swipeDownCount);
}

std::pair<int, int> UserDetail::GetRunDurationInfo() {
    // A duration of 125 gives 5; whole minutes are dropped.
    return {CurrentRun().distanceTravelled, CurrentRun().totalGameTime % 60};
}

} // namespace game
