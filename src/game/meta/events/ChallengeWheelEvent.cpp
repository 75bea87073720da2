/*
 * Wires the wheel's manager to its sibling components and picks the selected objectives out of its
 * configuration. The tracker component only passes events on: it listens while enabled and hands
 * actions and the end of a run to _actionProgressTracker. Until that is filled, both are dropped.
 */
#include "game/meta/events/ChallengeWheelEvent.h"

#include "engine/scene/Binder.h"
#include "game/backend/config/RcConstant.h"

namespace game {

REGISTER_COMPONENT(ChallengeWheelEventScreen);
REGISTER_COMPONENT(ChallengeWheelManager);
REGISTER_COMPONENT(ChallengeWheelProgressTracker);
REGISTER_COMPONENT(ChallengeWheelRewardManager);

namespace {
using Tracker = ChallengeWheelProgressTracker;
}

ChallengeWheelManager::ChallengeWheelManager() : StageEvent(RcConstant::ChallengeWheelConfiguration) {}

void ChallengeWheelManager::Bind(Binder& scene) {
    scene.Sibling(eventScreen);
    scene.Sibling(progressTracker);
    scene.Sibling(rewardManager);
}

const RunDistanceObjective* ChallengeWheelManager::DistanceRewardConfiguration() const {
    return Select<RunDistanceObjective>(ObjectiveType::Run);
}

const DailyHuntObjective* ChallengeWheelManager::DailyHuntObjective() const {
    // The namespace is needed because the method's own name hides the type inside its body.
    return Select<game::DailyHuntObjective>(ObjectiveType::Collection);
}

const ChallengeWheelObjective* ChallengeWheelManager::ChallengeWheelObjective() const {
    return Select<game::ChallengeWheelObjective>(ObjectiveType::Action);
}

void Tracker::OnEnable() {
    EventConstants::ActionPerform.AddListener({this, &Tracker::OnAction});
    EventConstants::SorrikGameOver.AddListener({this, &Tracker::OnGameOver});
}

void Tracker::OnDisable() {
    // Must mirror OnEnable, or a disabled tracker would go on receiving events.
    EventConstants::ActionPerform.RemoveListener({this, &Tracker::OnAction});
    EventConstants::SorrikGameOver.RemoveListener({this, &Tracker::OnGameOver});
}

void Tracker::OnAction(ActionType type) {
    if (_actionProgressTracker)
        _actionProgressTracker->OnAction(type);
}

void Tracker::OnGameOver() {
    if (_actionProgressTracker)
        _actionProgressTracker->OnGameOver();
}

} // namespace game
