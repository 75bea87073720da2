/*
 * Adds up points from coin events and from direct calls, scaled by multipliers that the runner's
 * boost events switch on and off. Distance points are kept apart, because they are replaced and
 * not accumulated; totalScore joins the two.
 */
#include "game/core/flow/ScoreManager.h"

#include "engine/scene/Binder.h"
#include "game/core/common/Log.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerController.h"
#include "game/shop/purchase/PurchaseController.h"
#include "game/track/coins/CoinController.h"

namespace game {

REGISTER_COMPONENT(ScoreManager);

namespace {
constexpr int PER_COIN_SCORE = 5;
constexpr int PER_SECOND_SCORE = 3;
constexpr int PER_METER_SCORE = 2;
constexpr int PER_POWERUP_SCORE = 10;
constexpr int SCORE_BOOSTER_MULTIPLIER = 5;
} // namespace

void ScoreManager::CoinCollected() {
    Log::Print("[ScoreManager] ::: coinvalue: {}, coinMultiplier: {}, scoreboosterMultplier: {}, ", coinValue,
               coinMultiplier, scoreBoosterMultiplier);
    // A plain coin gives 5 points. With purchased double coins, the 2x boost and the score booster
    // together it gives 5 * 2 * 2 * 5 = 100.
    currentScore += PER_COIN_SCORE * coinValue * coinMultiplier * scoreBoosterMultiplier;
}

void ScoreManager::PowerUpCollected() {
    currentScore += PER_POWERUP_SCORE * scoreBoosterMultiplier;
}

// Expects one call for each second of running, since time simply counts the calls.
void ScoreManager::IncreaseScoreForOneSecond() {
    currentScore += PER_SECOND_SCORE * scoreBoosterMultiplier;
    ++time;
}

// Takes the run's whole distance, not the part since the last call: 150 gives 300 points, whatever
// boosters are active.
void ScoreManager::CalculateDistanceScore(int distance) {
    distanceScore = distance * PER_METER_SCORE;
}

void ScoreManager::OnCreate() {
    GameController::OnPrepareRun.Add({this, &ScoreManager::OnPrepareRun});
    CoinController::CoinEvent.Add({this, [this](auto&&...) { CoinCollected(); }});
    PlayerController::on2xCoinBoostStart.Add({this, [this] { coinValue = 2; }});
    PlayerController::on2xCoinBoostEnd.Add({this, [this] { coinValue = 1; }});
    PlayerController::onScoreBoosterStart.Add({this, [this] { scoreBoosterMultiplier = SCORE_BOOSTER_MULTIPLIER; }});
    PlayerController::onScoreBoosterEnd.Add({this, [this] { scoreBoosterMultiplier = 1; }});
}

void ScoreManager::OnPrepareRun() {
    // Read once per run, so a purchase made during a run counts from the next one.
    coinMultiplier = PurchaseController::Instance()->isDoubleCoin ? 2 : 1;
    // A run that ends under a power-up never reports the power-up's end.
    coinValue = 1;
    scoreBoosterMultiplier = 1;
    currentScore = 0;
    time = 0;
}

} // namespace game
