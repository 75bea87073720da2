/*
 * Ties the hunt's current step to its counting and its reward. Initialize reads the step's item
 * type and count into a CollectionProgressTracker, and the component then passes it collected
 * items and the end of a run. When the tracker finds the step complete, its callback reaches the
 * manager's StageComplete. ClaimReward reads the current step afresh and credits its rewards.
 */
#include "game/meta/events/DailyHuntEvent.h"

#include "engine/scene/Binder.h"
#include "game/backend/config/RcConstant.h"

namespace game {

REGISTER_COMPONENT(DailyHuntEventScreen);
REGISTER_COMPONENT(DailyHuntManager);
REGISTER_COMPONENT(DailyHuntProgressTracker);
REGISTER_COMPONENT(DailyHuntRewardManager);
REGISTER_COMPONENT(DailyHuntRewardScreen);

namespace {

using Tracker = DailyHuntProgressTracker;

// Needs a stored configuration, so Initialize and ClaimReward may only be called after it has been
// loaded.
const stage::hunt::ObjectiveData& StepOf(const DailyHuntManager& manager) {
    return manager.Configuration().value().objective.CurrentStep();
}

} // namespace

DailyHuntManager::DailyHuntManager() : StageEvent(RcConstant::DailyHuntConfiguration) {}

void DailyHuntManager::Bind(Binder& scene) {
    scene.Sibling(progressTracker);
    scene.Sibling(screenHandler);
    scene.Sibling(rewardManager);
}

void DailyHuntRewardManager::ClaimReward() {
    StepOf(*Manager).rewards.CreditReward();
}

void Tracker::Initialize(DailyHuntManager& manager) {
    // Must come first, since the two getters below read Manager.
    BaseEventHandler::Initialize(manager);
    // The type and count are copied, so a later step needs another Initialize.
    _progressTracker.emplace(CurrentStepCollectionType(), CollectionMaxCount(),
                             Action(this, &Tracker::CurrentStepProgressComplete));
}

CollectionType Tracker::CurrentStepCollectionType() const {
    return StepOf(*Manager).collect_type;
}

int Tracker::CollectionMaxCount() const {
    return StepOf(*Manager).collect_count;
}

void Tracker::OnEnable() {
    EventConstants::ItemCollected.AddListener({this, &Tracker::OnCollect});
    EventConstants::SorrikGameOver.AddListener({this, &Tracker::OnGameOver});
}

void Tracker::OnDisable() {
    EventConstants::ItemCollected.RemoveListener({this, &Tracker::OnCollect});
    EventConstants::SorrikGameOver.RemoveListener({this, &Tracker::OnGameOver});
}

void Tracker::OnCollect(CollectionType type) {
    if (_progressTracker)
        _progressTracker->OnCollect(type);
}

void Tracker::OnGameOver() {
    if (_progressTracker)
        _progressTracker->OnGameOver();
}

void Tracker::CurrentStepProgressComplete() {
    Manager->StageComplete();
}

} // namespace game
