#pragma once

#include "game/Engine.h"

namespace game {

/// The score of the current run: points for coins, seconds and power-ups, plus points for the distance.
class ScoreManager : public Component {
public:
    /// Raised on every step with the total.
    static inline Event<int> BroadCastScore;

    static Ref<ScoreManager> GetInstance() { return engine::FindSingleton<ScoreManager>(); }

    /// Between runs, the last run's total.
    int totalScore() const { return std::max(currentScore, 0) + std::max(distanceScore, 0); }

    void CoinCollected();
    void PowerUpCollected();
    void IncreaseScoreForOneSecond();
    void CalculateDistanceScore(int distance);

    /// Seconds of running in this run.
    int time = 0;

private:
    void OnCreate() override;
    void OnUpdate() override { BroadCastScore.Raise(totalScore()); }
    void OnPrepareRun();

    int currentScore = 0;
    int distanceScore = 0;
    int coinValue = 1;
    int coinMultiplier = 1;
    int scoreBoosterMultiplier = 1;
};

} // namespace game
