#pragma once

// The ways of counting that several types of mission and challenge share. `Base` is `BaseMission` or `BaseChallenge`.

#include "game/core/flow/EventConstants.h"
#include "game/core/flow/ScoreManager.h"
#include "game/meta/goals/CountingGoal.h"
#include "game/services/analytics/TriggerPoints.h"

namespace game {

/// One for each broadcast of `event`; with `payloads`, for those that carry one of them.
template <class Base, const auto& event, auto... payloads>
class CountEach : public Base {
public:
    using Base::Base;

private:
    void Listen() override {
        this->template OnAnyOf<payloads...>(event, [this] { this->UpdateCountByOne(); });
    }
};

template <class Base, InputAction... swipes>
using CountSwipes = CountEach<Base, EventConstants::SWIPE, swipes...>;

template <class Base, AnalyticsPowerup... kinds>
using CountPowerUps = CountEach<Base, EventConstants::PowerUpCollected, kinds...>;

template <class Base>
using CountCoins = CountEach<Base, EventConstants::ItemCollected, CollectionType::Coin>;

inline int RunScore() {
    return ScoreManager::GetInstance()->totalScore();
}

enum class Tally { Latest, Sum };
/// How long the spoiling event keeps a goal from counting: to the end of its run, or for as long as the goal lives.
enum class Spoilt { ForTheRun, ForGood };

/// The score of each run in which `event` was not broadcast, or not with one of `payloads`; for good, of each run
/// before the first such broadcast.
template <class Base, Tally tally, Spoilt spoilt, const auto& event, auto... payloads>
class ScoreWithout : public Base {
public:
    using Base::Base;

private:
    void Listen() override {
        if constexpr (spoilt == Spoilt::ForTheRun)
            this->On(EventConstants::GameplayStarted, [this] { isSpoilt = false; });
        this->template OnAnyOf<payloads...>(event, [this] { isSpoilt = true; });
        this->On(EventConstants::SorrikGameOver, [this] {
            if (!isSpoilt)
                this->SetCurrentCount(RunScore() + (tally == Tally::Sum ? this->CurrentCount() : 0));
        });
    }

    bool isSpoilt = false;
};

} // namespace game
