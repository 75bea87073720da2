/*
 * Settles a finished run: its coins join the profile's total, achievements and analytics are
 * reported, the session is recorded and uploaded, and cities are checked for unlocking. Figures
 * flow from the run and the runner into the shared profile, and the reports and the upload read
 * them there, so the profile has to be updated first. Answers arrive through callbacks, and a
 * successful upload may write the server's details back over the user's.
 */
#include "game/hud/run/UIHandler.h"

#include "game/backend/modules/UserDetailsModule.h"
#include "game/backend/profile/UserDetail.h"
#include "game/backend/rest/RestApiMethods.h"
#include "game/core/common/GameConstants.h"
#include "game/core/common/GameVariables.h"
#include "game/core/common/Log.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerController.h"
#include "game/meta/achievements/AchievementManager.h"
#include "game/meta/daily/DailyTaskRewardData.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/track/cities/EnvironmentManager.h"
#include "game/ui/popups/InternetConnection.h"

#include <cmath>

namespace game {

namespace {

using ReportCallback = Callback<const std::string&, bool>;

/// Three achievements for one growing total.
struct Ladder {
    // The three arrays run in parallel: one index is one rung, with its id, its analytics name and
    // its threshold.
    std::array<const char*, 3> ids;
    std::array<std::string_view, 3> slugs;
    std::array<float, 3> thresholds;
    float (*total)(const UserData& profile);
    // Whether each report carries `DistanceCallBack`. It is set for the high score as well as for
    // the distance.
    bool settlesDistance;
};

using namespace AchievementIds;
using namespace GameConstants;

constexpr Ladder COINS{{Collect_1000_Coins, Collect_10000_Coins, Collect_100000_Coins},
                       {"saving_up", "the_collector", "sheikh"},
                       {coins_1000, coins_10000, coins_100000},
                       [](const UserData& profile) -> float { return profile.TotalCoinCollectedCount(); },
                       false};
constexpr Ladder HIGH_SCORE{
    {Achieve_a_high_score_of_10000, Achieve_a_high_score_of_100000, Achieve_a_high_score_of_1000000},
    {"climbing_the_ladder", "to_the_top", "champion"},
    {high_score_10000, high_score_100000, high_score_1000000},
    [](const UserData& profile) -> float { return profile.highScore; },
    true};
constexpr Ladder DISTANCE{{Run_a_total_of_1000_meters, Run_a_total_of_10000_meters, Run_a_total_of_100000_meters},
                          {"sprinter", "athlete", "marathoner"},
                          {meters_1000, meters_10000, meters_100000},
                          [](const UserData& profile) { return profile.TotalDistanceTravelled(); },
                          true};

// A failed report leaves the pending distance as it was.
void DistanceCallBack(const std::string&, bool success) {
    if (success)
        UserDetail::Profile().SetDistanceCoveredPendingToUpdate(0);
}

// All three rungs are reported, whichever are unlocked, and the percentage is not capped: a total
// of 2500 gives 250 against a threshold of 1000, and 25 against 10000.
void ReportProgress(const Ladder& ladder, std::array<bool, 3> unlocked) {
    const float total = ladder.total(UserDetail::Profile());
    for (std::size_t rung = 0; rung < ladder.slugs.size(); ++rung)
        AchievementManager::ReportAchievement(ladder.ids[rung], total / ladder.thresholds[rung] * 100,
                                              ladder.settlesDistance ? ReportCallback(&DistanceCallBack) : nullptr);
    AnalyticManager::RegisterAnalytics(unlocked, std::trunc(total), ladder.slugs, ladder.thresholds);
}

void OnUploadFailed(const UserdetailResponse& reply) {
    Log::Print("The run could not be uploaded: {} {}", reply.responseCode, reply.infoMessage);
}

void OnUploaded(const UserdetailResponse& reply) {
    // Applying a reply would switch that tutorial off before the player has seen it.
    if (GameController::GetInstance()->ShowResultScreenTutorial)
        return;
    // The reply is const, so a copy takes the profile's own `vip_type`, which keeps the server's
    // value from replacing it.
    UserdetailResponse detail = reply;
    detail.vip_type = UserDetail::Profile().vip_type;
    UserDetail::GetInstance()->SetUserDetail(detail);
}

} // namespace

void UIHandler::CheckAchievements() {
    // Added before the ladders are checked, so that this run counts: 950 coins and 80 more report
    // as 1030. A second call for the same run would add them twice.
    UserDetail::Profile().AddToTotalCoinCollectedCount(GameController::GetInstance()->run.currentCoins);
    for (const Ladder* ladder : {&COINS, &HIGH_SCORE, &DISTANCE}) {
        // Captures the pointer by value, since the loop variable changes with each ladder. The
        // ladders themselves are constants that outlast any late answer.
        const auto answered = [ladder](bool first, bool second, bool third) {
            ReportProgress(*ladder, {first, second, third});
        };
        AchievementManager::CheckAchivementUnlocked(ladder->ids[0], ladder->ids[1], ladder->ids[2], {this, answered});
    }
}

void UIHandler::RegisterAnalytics() {
    // Rounds to two decimals: 59.4567 becomes 5945.67, then 5946, then 59.46.
    const double frameRate = std::nearbyint(GameController::GetInstance()->run.averageFrameRate * 100) / 100;
    AnalyticManager::ReportWithoutDesignEvent(AnalyticParameterName::Gameplay_FPS, frameRate);
}

void UIHandler::UpdateGameDetail(int itemCollected) {
    UserData& profile = UserDetail::Profile();
    DailyTaskRewardData::SaveCurrentGameplayLampCount();
    // Keeps the record: with a best of 2, a run with 3 revives raises it to 3 and a run with 1
    // leaves it.
    profile.maxReviveUsedInSingleGame = std::max(profile.maxReviveUsedInSingleGame, totalRevivesUsedInOneGame);
    profile.sessionManager.AddGameSessionInfo(GameController::GetInstance()->run.totalGameTime);

    // Subscribed before the upload, so that no answer is missed. This runs again for later games,
    // and `AddIfAbsent` keeps one reply from being handled several times.
    UserDetailsModule::onUploadUserDataFailure.AddIfAbsent(&OnUploadFailed);
    UserDetailsModule::onUploadUserDataSuccess.AddIfAbsent(&OnUploaded);
    UserDetailsModule::UploadUserData(profile.highScore, profile.coinCount, profile.headStartCount, itemCollected,
                                      profile.totalGameSessionTime, profile.maxGameSessionTime);
}

void UIHandler::CheckEnvironmentUnlock() {
    const UserData& profile = UserDetail::Profile();
    // Both checks come before the early return, so a player who is offline or not logged in still
    // gets them; only the requests to the server are skipped.
    EnvironmentManager::CheckEnvironmentUnlock(GameplayRoadTheme::Al_Kharj,
                                               GameController::Runner()->DistanceTravelled());
    EnvironmentManager::CheckEnvironmentUnlock(GameplayRoadTheme::Tabuk, profile.powerUpsCollected);

    // These requests answer a failure with a pop-up, and a missing login with a new one.
    if (GameVariables::UserId == 0 || !InternetConnection::IsAvailable())
        return;
    // Sends every unlocked city, not just the new ones, so one whose request failed is sent again
    // on the next call.
    for (const auto& [city, isUnlocked] : profile.environmentDetails)
        if (isUnlocked)
            RestApiMethods::UnlockLocation(
                static_cast<int>(city),
                [](BadRequestType) { Log::Print("<color=red>Could not update location to server</color>"); }, {});
}

} // namespace game
