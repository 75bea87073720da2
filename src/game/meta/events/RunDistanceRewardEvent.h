/*
 * Groups the distance event's components around one manager, which owns the configuration and
 * refers to the other three. They reach the configuration back through their Manager.
 */
#pragma once

// The stage event that asks for a distance under power-ups.

#include "game/meta/events/BaseEventHandler.h"
#include "game/meta/events/ProgressTrackers.h"
#include "game/meta/events/StageEvent.h"

namespace game {

class RunDistanceRewardEventManager;

class RunDistanceRewardEventScreen : public BaseEventHandler<RunDistanceRewardEventManager> {};

class RunDistanceRewardManager : public BaseRewardManager<RunDistanceRewardEventManager> {
public:
    void ClaimReward() override;
};

/// Counts nothing until it is initialised.
class RunDistanceRewardProgressTracker : public BaseEventHandler<RunDistanceRewardEventManager> {
public:
    // The tracker is given this kind whatever distance_cover_type the configuration names.
    static constexpr auto CurrentStepCoverType = DistanceCoverType::RunWithPowerUpActive;

    void Initialize(RunDistanceRewardEventManager& manager) override;
    int CurrentStepTotalDistance() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPowerUpStart(PowerupType type);
    void OnPowerUpEnd(PowerupType type);
    void OnGameOver();
    void CurrentStepProgressComplete();

    // Empty until Initialize(), which needs the configuration for the target distance and so
    // cannot be replaced by a constructor.
    std::optional<RunProgressTracker> _progressTracker;
};

class RunDistanceRewardEventManager : public StageEvent<RunDistanceRewardConfiguration> {
public:
    RunDistanceRewardEventManager();

    void Activate(Action onComplete) override { _onComplete = std::move(onComplete); }

    // Filled in by Bind() from the components beside this one, so they are not to be used before
    // binding.
    Ref<RunDistanceRewardEventScreen> eventScreen;
    Ref<RunDistanceRewardManager> rewardManager;
    Ref<RunDistanceRewardProgressTracker> progressTracker;

private:
    void Bind(Binder& scene) override;

    Action _onComplete;
};

} // namespace game
