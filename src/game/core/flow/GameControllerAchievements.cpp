/*
 * Reports score and power-up achievements and remembers what the service answered. UpdateScore
 * calls CheckScoreAchievements in each step of play, so a state per goal keeps a report from being
 * repeated. A pickup enters through RegisterAnalytics, which first asks which power-up
 * achievements are unlocked and reports progress when the answer arrives.
 */
#include "game/core/flow/GameController.h"

#include "game/backend/profile/UserDetail.h"
#include "game/core/common/GameConstants.h"
#include "game/meta/achievements/AchievementManager.h"
#include "game/services/analytics/AnalyticManager.h"

namespace game {

namespace {

constexpr double COMPLETE = 100;

constexpr std::array SCORE_IDS{AchievementIds::Achieve_a_high_score_of_10000,
                               AchievementIds::Achieve_a_high_score_of_100000,
                               AchievementIds::Achieve_a_high_score_of_1000000};
// Paired with SCORE_IDS and scoreReports by index, so the three must keep the same order and
// length.
constexpr std::array SCORE_GOALS{GameConstants::high_score_10000, GameConstants::high_score_100000,
                                 GameConstants::high_score_1000000};

constexpr std::array POWER_UP_IDS{AchievementIds::Pick_up_50_Powerups, AchievementIds::Pick_up_250_Powerups,
                                  AchievementIds::Pick_up_1000_Powerups};
constexpr std::array POWER_UP_GOALS{GameConstants::power_up_50, GameConstants::power_up_250,
                                    GameConstants::power_up_1000};
constexpr std::array<std::string_view, 3> POWER_UP_NAMES{
    AchivementName::Pick_up_50_Powerups, AchivementName::Pick_up_250_Powerups, AchivementName::Pick_up_1000_Powerups};

} // namespace

void GameController::CheckScoreAchievements(int score) {
    for (std::size_t i = 0; i < SCORE_GOALS.size(); ++i) {
        if (score < SCORE_GOALS[i] || scoreReports[i] != Report::Due)
            continue;
        // Set before the request, so that an answer given at once is not overwritten by Sent.
        // Failed becomes Due again in ResetCounters; Granted stays.
        scoreReports[i] = Report::Sent;
        const auto answered = [this, i](const std::string&, bool success) {
            scoreReports[i] = success ? Report::Granted : Report::Failed;
        };
        AchievementManager::ReportAchievement(SCORE_IDS[i], COMPLETE, {this, answered});
    }
}

void GameController::RegisterAnalytics() {
    UserDetail::Profile().AddToTotalPowerUpCollectedCount(1);
    const int count = UserDetail::Profile().powerUpsCollected;
    // The count is captured by value, so progress and analytics speak of the same pickup even if
    // more follow before the answer.
    const auto answered = [this, count](bool first, bool second, bool third) {
        ReportPowerupProgress(count);
        AnalyticManager::RegisterAnalytics({first, second, third}, count, POWER_UP_NAMES, POWER_UP_GOALS);
    };
    AchievementManager::CheckAchivementUnlocked(POWER_UP_IDS[0], POWER_UP_IDS[1], POWER_UP_IDS[2], {this, answered});
}

void GameController::ReportPowerupProgress(int count) {
    // COMPLETE is a double, which keeps the division from dropping fractions. For a goal of 50, a
    // count of 20 reports 100 * 20 / 50 = 40.
    for (std::size_t i = 0; i < POWER_UP_GOALS.size(); ++i)
        AchievementManager::ReportAchievement(POWER_UP_IDS[i], COMPLETE * count / POWER_UP_GOALS[i],
                                              {this, &GameController::PowerupAchievementCallback});
}

void GameController::PowerupAchievementCallback(const std::string& /*id*/, bool success) {
    if (!success)
        return;
    // Both copies are cleared together: ResetCounters reloads this one from the profile, and
    // TransferRunToProfile writes it back. A failed report leaves both to run on.
    totalPowerupCollected = 0;
    UserDetail::Profile().SetPowerupCollectedPendingToUpdate(0);
}

} // namespace game
