/*
 * Declares a manager and the components that serve it. They refer to each other: the manager finds
 * its helpers as siblings in Bind, and they get the manager through Initialize.
 */
#pragma once

// The stage event that asks for items of one kind.

#include "game/backend/rest/ResponseMessage.h"
#include "game/meta/events/BaseEventHandler.h"
#include "game/meta/events/ProgressTrackers.h"
#include "game/meta/events/StageEvent.h"

namespace game {

// Declared ahead because the helpers name it as a template argument before it is defined.
class DailyHuntManager;

struct DailyHuntResponse : ResponseMessage {};
class DailyHuntRewardScreen : public Component {};
class DailyHuntEventScreen : public BaseEventHandler<DailyHuntManager> {};

class DailyHuntRewardManager : public BaseRewardManager<DailyHuntManager> {
public:
    void ClaimReward() override;
};

/// Counts nothing until it is initialised.
class DailyHuntProgressTracker : public BaseEventHandler<DailyHuntManager> {
public:
    // Replaces an earlier tracker, so the count starts again from zero.
    void Initialize(DailyHuntManager& manager) override;
    // Reads through Manager, and so needs Initialize to have run.
    CollectionType CurrentStepCollectionType() const;
    int CollectionMaxCount() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnCollect(CollectionType type);
    void OnGameOver();
    void CurrentStepProgressComplete();

    std::optional<CollectionProgressTracker> _progressTracker;
};

class DailyHuntManager : public StageEvent<DailyHuntConfiguration> {
public:
    DailyHuntManager();

    Ref<DailyHuntProgressTracker> progressTracker;
    Ref<DailyHuntEventScreen> screenHandler;
    Ref<DailyHuntRewardManager> rewardManager;

private:
    void Bind(Binder& scene) override;
};

} // namespace game
