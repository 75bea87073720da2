/*
 * Measures how far the player runs under power-ups and turns a finished step into a completed
 * stage. The progress tracker component passes power-up starts, power-up ends and the game over to
 * a RunProgressTracker, together with the run's distance at that moment, and is called back when
 * the step is done. The step and its rewards both come from the manager's configuration, so that
 * has to be fetched before the tracker is initialised or a reward is claimed.
 */
#include "game/meta/events/RunDistanceRewardEvent.h"

#include "engine/scene/Binder.h"
#include "game/backend/config/RcConstant.h"
#include "game/core/flow/GameController.h"

namespace game {

REGISTER_COMPONENT(RunDistanceRewardEventManager);
REGISTER_COMPONENT(RunDistanceRewardEventScreen);
REGISTER_COMPONENT(RunDistanceRewardManager);
REGISTER_COMPONENT(RunDistanceRewardProgressTracker);

namespace {

using Tracker = RunDistanceRewardProgressTracker;

int DistanceSoFar() {
    return GameController::GetInstance()->run.distanceTravelled;
}

} // namespace

RunDistanceRewardEventManager::RunDistanceRewardEventManager()
    : StageEvent(RcConstant::RunDistanceRewardConfiguration) {}

void RunDistanceRewardEventManager::Bind(Binder& scene) {
    scene.Sibling(eventScreen);
    scene.Sibling(rewardManager);
    scene.Sibling(progressTracker);
}

void RunDistanceRewardManager::ClaimReward() {
    Manager->Configuration().value().objective.CurrentStep().rewards.CreditReward();
}

void Tracker::Initialize(RunDistanceRewardEventManager& manager) {
    BaseEventHandler::Initialize(manager);
    // The target distance is read once, here, so a configuration fetched later does not change it
    // until the next Initialize(). value() throws when no configuration is held, and CurrentStep()
    // throws when it has no steps.
    _progressTracker.emplace(CurrentStepCoverType, CurrentStepTotalDistance(),
                             Action(this, &Tracker::CurrentStepProgressComplete));
}

int Tracker::CurrentStepTotalDistance() const {
    return Manager->Configuration().value().objective.CurrentStep().distance_to_cover;
}

void Tracker::OnEnable() {
    EventConstants::SorrikGameOver.AddListener({this, &Tracker::OnGameOver});
    EventConstants::DistanceRewardEventPowerUpStarted.AddListener({this, &Tracker::OnPowerUpStart});
    EventConstants::DistanceRewardEventPowerUpEnded.AddListener({this, &Tracker::OnPowerUpEnd});
}

void Tracker::OnDisable() {
    EventConstants::SorrikGameOver.RemoveListener({this, &Tracker::OnGameOver});
    EventConstants::DistanceRewardEventPowerUpStarted.RemoveListener({this, &Tracker::OnPowerUpStart});
    EventConstants::DistanceRewardEventPowerUpEnded.RemoveListener({this, &Tracker::OnPowerUpEnd});
}

void Tracker::OnPowerUpStart(PowerupType type) {
    // The listeners are added on enabling, whether or not Initialize() has run, so a broadcast may
    // come while there is no tracker yet.
    if (_progressTracker)
        _progressTracker->OnPowerUpStart(type, DistanceSoFar());
}

void Tracker::OnPowerUpEnd(PowerupType type) {
    if (_progressTracker)
        _progressTracker->OnPowerUpEnd(type, DistanceSoFar());
}

void Tracker::OnGameOver() {
    if (_progressTracker)
        _progressTracker->OnGameOver(DistanceSoFar());
}

void Tracker::CurrentStepProgressComplete() {
    // This callback is handed only to the tracker held here, hence no check. StageComplete() must
    // leave that tracker in place for the Setup() that follows.
    Manager->StageComplete();
    _progressTracker->Setup();
}

} // namespace game
