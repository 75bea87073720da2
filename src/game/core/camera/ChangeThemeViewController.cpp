/*
 * Adds up playing time between startAnimationsEnd and endAnimationsEnd. A change of state that
 * leaves the run ends the timing too, and ending sets the time back to 0.
 */
#include "game/core/camera/ChangeThemeViewController.h"

#include "engine/scene/Binder.h"
#include "game/core/common/Log.h"
#include "game/core/flow/GameController.h"

namespace game {

REGISTER_COMPONENT(ChangeThemeViewController);

namespace {

// Pausing and counting down belong to the run, so they stop the clock without clearing it: 4 s
// shown before a pause are still 4 s when play resumes.
bool IsDuringRun(GameState state) {
    return state == GameState::ResumeCountDown || state == GameState::PauseMenu || state == GameState::Playing;
}

} // namespace

void ChangeThemeViewController::startAnimationsEnd() {
    Log::Print("start animation");
    active = true;
}

void ChangeThemeViewController::endAnimationsEnd() {
    Log::Print("end animation");
    active = false;
    timeSinceShowing = 0;
}

void ChangeThemeViewController::OnCreate() {
    GameController::OnGameStateChanged.Add({this, &ChangeThemeViewController::HandleGameControllerOnGameStateChanged});
}

void ChangeThemeViewController::OnUpdate() {
    if (active && GameController::IsInState(GameState::Playing))
        timeSinceShowing += Time::Delta();
}

void ChangeThemeViewController::HandleGameControllerOnGameStateChanged(GameState from, GameState to) {
    if (active && IsDuringRun(from) && !IsDuringRun(to))
        endAnimationsEnd();
}

} // namespace game
