#pragma once

// The stage event that asks for actions, with a collection and a distance beside them.

#include "game/meta/events/BaseEventHandler.h"
#include "game/meta/events/ProgressTrackers.h"
#include "game/meta/events/StageEvent.h"

namespace game {

class ChallengeWheelManager;

class ChallengeWheelEventScreen : public BaseEventHandler<ChallengeWheelManager> {};
class ChallengeWheelRewardManager : public BaseRewardManager<ChallengeWheelManager> {};

/// Counts only once the wheel has given it a tracker.
class ChallengeWheelProgressTracker : public BaseEventHandler<ChallengeWheelManager> {
public:
    std::optional<ActionProgressTracker> _actionProgressTracker;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAction(ActionType type);
    void OnGameOver();
};

class ChallengeWheelManager : public StageEvent<ChallengeWheelConfiguration> {
public:
    ChallengeWheelManager();

    // Null without a configuration.
    const RunDistanceObjective* DistanceRewardConfiguration() const;
    const game::DailyHuntObjective* DailyHuntObjective() const;
    const game::ChallengeWheelObjective* ChallengeWheelObjective() const;

    Ref<ChallengeWheelEventScreen> eventScreen;
    Ref<ChallengeWheelProgressTracker> progressTracker;
    Ref<ChallengeWheelRewardManager> rewardManager;

private:
    void Bind(Binder& scene) override;

    template <class T>
    const T* Select(ObjectiveType type) const {
        return Configuration() ? Configuration()->GetSelectedObjective<T>(type) : nullptr;
    }
};

} // namespace game
