/*
 * Eases the bird towards a point ahead of the runner on each update while a help is on and not
 * paused. Activate brings him in and Deactivate sends him up and away. Between them
 * SorrikController pauses the help when a carry begins and resumes it after the carry, since it
 * moves the bird itself in the meantime. The active flag stays set through a pause, which is how
 * SorrikController knows that there is a help to resume.
 */
#include "game/companion/flight/SorrikAssistController.h"

#include "engine/render/ParticleEffect.h"
#include "engine/scene/Binder.h"
#include "engine/time/Delay.h"
#include "game/companion/flight/SorrikController.h"
#include "game/core/flow/EventConstants.h"

namespace game {

REGISTER_COMPONENT(SorrikAssistController);

namespace {
constexpr float ARRIVAL_WIND_TIME = 1.5f;
constexpr float DEPARTURE_WIND_TIME = 0.1f;
constexpr float DEPARTURE_AHEAD = 15;
constexpr float DROP_DELAY = 3;
} // namespace

void SorrikAssistController::Bind(Binder& scene) {
    scene.Sibling(_sorrikController);
    scene.Field("windEffect", windEffect);
}

void SorrikAssistController::OnUpdate() {
    if (isSorrikAssistActive && !_pause)
        _sorrikController->EaseTowards(SorrikController::AheadOfRunner(Sorrik::UpperFlyHeight, Sorrik::LEAD));
}

void SorrikAssistController::Activate() {
    _sorrikController->CheckAndSetMaterial();
    isSorrikAssistActive = true;
    // The active flag must be set before this, because Pause ignores a help that is not active.
    // The entry is skipped, and Resume later brings the bird to the middle instead.
    if (_sorrikController->IsSorrikCachingActive())
        return Pause();
    _sorrikController->FlyIn();
    _sorrikController->MoveMiddle();
    PlayWindEffect(ARRIVAL_WIND_TIME);
}

void SorrikAssistController::Deactivate(bool shouldSetPowerups) {
    // A call with false also takes back a drop that is still waiting out its three seconds.
    if (shouldSetPowerups)
        engine::CallAfter(DROP_DELAY, {this, &SorrikAssistController::DropPowerups});
    else
        engine::CancelCall({this, &SorrikAssistController::DropPowerups});

    _pause = false;
    // A parked bird would rise into the home screen's sky, and one that carries would leave the runner behind.
    if (!std::exchange(isSorrikAssistActive, false) || _sorrikController->IsSorrikCachingActive())
        return;
    PlayWindEffect(DEPARTURE_WIND_TIME);
    _sorrikController->SetBack(DEPARTURE_AHEAD);
}

void SorrikAssistController::DropPowerups() {
    EventConstants::SPAWN_THREE_POWERUPS.Broadcast();
}

void SorrikAssistController::Pause() {
    if (!isSorrikAssistActive)
        return;
    EventConstants::PauseSorrikAssist.Broadcast(true);
    _pause = true;
}

void SorrikAssistController::Resume() {
    _pause = false;
    _sorrikController->MoveMiddle();
    EventConstants::PauseSorrikAssist.Broadcast(false);
}

void SorrikAssistController::OnSorrikPowerUp(bool active) {
    // A carry cuts the wind short rather than letting its time run out.
    if (active)
        StopWindEffect();
}

void SorrikAssistController::PlayWindEffect(float duration) {
    windEffect->Play();
    engine::CallAfter(duration, {this, &SorrikAssistController::StopWindEffect});
}

void SorrikAssistController::StopWindEffect() {
    windEffect->Stop();
}

} // namespace game
