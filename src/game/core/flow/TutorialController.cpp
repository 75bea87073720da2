/*
 * Shows one hint object per tutorial step and hides it again, driven by the events of the HUD, the
 * runner and the exit popup that OnCreate subscribes to. Hiding through DeactivateDirectionArrow
 * also finishes the step: it lets time run again where the step calls for it, reports gestures,
 * and leaves the tutorial after the double tap or the SorrikInfo panel. DisableDirectionArrow only
 * hides and records no progress.
 */
#include "game/core/flow/TutorialController.h"

#include "engine/saves/Preferences.h"
#include "engine/scene/Binder.h"
#include "game/backend/modules/UserDetailsModule.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/common/GameVariables.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerController.h"
#include "game/hud/run/UIHandler.h"
#include "game/services/kpi/KpiManager.h"
#include "game/services/kpi/TutorialKpi.h"
#include "game/track/road/RoadController.h"
#include "game/ui/popups/AlertpopupScreen.h"

namespace game {

REGISTER_COMPONENT(TutorialController);

namespace {
// Relies on BasicTutorialCompleteInfo being the last enumerator: its value is 7, so eight arrows
// are needed. A step placed after it would not be counted.
constexpr std::size_t STEP_COUNT = static_cast<std::size_t>(MovementType::BasicTutorialCompleteInfo) + 1;
constexpr float READING_TIME = 3;
constexpr float SWIPE_RELEASE_DELAY = 0.8f;
constexpr float NORMAL_MOVING_OBSTACLE_SHARE = 0.25f;
} // namespace

void TutorialController::Bind(Binder& scene) {
    scene.Field("directionArrows", directionArrows);
    scene.Field("tapToContinue", tapToContinue);
    if (directionArrows.size() != STEP_COUNT)
        scene.Fail(fmt::format("the tutorial needs {} directionArrows", STEP_COUNT));
}

void TutorialController::OnCreate() {
    UIHandler::activateTutorial.Add({this, &TutorialController::ActivateDirectionArrow});
    UIHandler::deactivateTutorial.Add({this, &TutorialController::DeactivateDirectionArrow});
    UIHandler::onTutorialComplete.Add({this, &TutorialController::ActivateAfterTutorial});
    PlayerController::onTutorialtrigger.Add({this, &TutorialController::DeactivateDirectionArrow});
    PlayerController::onTutorialDie.Add({this, &TutorialController::DisableDirectionArrow});
    AlertpopupScreen::onTutorilaExit.Add({this, &TutorialController::DisableDirectionArrow});
}

// Goes through the steps in enum order, so the lowest wins if several hints are active; the result
// is empty when none is.
std::optional<MovementType> TutorialController::ShownStep() const {
    for (std::size_t step = 0; step < directionArrows.size(); ++step)
        if (directionArrows[step]->IsActiveSelf())
            return static_cast<MovementType>(step);
    return std::nullopt;
}

void TutorialController::ActivateDirectionArrow(MovementType type) {
    directionArrows.at(static_cast<int>(type))->SetActive(true);
    if (type == MovementType::SorrikInfo) {
        // The flag is static and may still be true from an earlier showing, so it is cleared
        // before the wait starts.
        canTaptoContinue = false;
        StartRoutine(enableTaptocontinue());
    }
}

Routine TutorialController::enableTaptocontinue() {
    // Real time, so that the three seconds pass even when the game's time scale is 0.
    co_await engine::RealSeconds(READING_TIME);
    canTaptoContinue = true;
    tapToContinue->SetActive(true);
}

void TutorialController::DeactivateDirectionArrow(MovementType type) {
    directionArrows.at(static_cast<int>(type))->SetActive(false);
    Log::Print("deactivating {}  {}", engine::EnumName(type), static_cast<int>(type));
    // Sent for every step, so listeners get true and then false when the double tap ends the
    // lesson.
    EventConstants::InTutorial.Broadcast(true);

    // The reported numbers can't be computed from the enum: SwipeRight has value 3 and reports 3,
    // but SwipeLeft has value 2 and reports 4.
    switch (type) {
        case MovementType::SwipeUp: FinishGesture(1); break;
        case MovementType::SwipeDown: FinishGesture(2); break;
        case MovementType::SwipeRight: FinishGesture(3); break;
        case MovementType::SwipeLeft: FinishGesture(4); break;
        case MovementType::DoubleTap:
            FinishGesture(5);
            EventConstants::InTutorial.Broadcast(false);
            CompleteTutorial();
            break;
        case MovementType::Powerup: Time::SetScale(1); break;
        case MovementType::SorrikInfo:
            Time::SetScale(1);
            RoadController::GetInstance()->SetMovingObstacleProbability(NORMAL_MOVING_OBSTACLE_SHARE);
            // Unlike the double tap, this step leaves without touching the profile or uploading
            // it.
            LeaveTutorial();
            break;
        case MovementType::BasicTutorialCompleteInfo: break;
    }
}

void TutorialController::DisableDirectionArrow() {
    for (const auto& arrow : directionArrows)
        arrow->SetActive(false);
}

// The tracker may be absent; the report is then skipped, but time still has to run again.
void TutorialController::FinishGesture(int kpiStep) {
    if (const auto tracker = KpiManager::Get<TutorialKpi>())
        tracker->OnTutorialStep(kpiStep);
    Time::SetScale(1);
}

void TutorialController::CompleteTutorial() {
    LeaveTutorial();
    // Set before the upload, so that the uploaded profile already carries it.
    UserDetail::Profile().gameplayTutorialPlayed = 1;
    UserDetailsModule::UploadUserData();
}

void TutorialController::LeaveTutorial() {
    engine::Preferences::SetInt(GameVariables::GAMEPLAY_TUTORIAL, 1);
    // Cleared before onTutorialComplete is raised, so its listeners already find the tutorial
    // switched off.
    GameController::GetInstance()->tutorialEnabled = false;
    onTutorialComplete.Raise();
    UIHandler::Instance()->EnablePauseButon();
}

void TutorialController::ActivateAfterTutorial() {
    StartRoutine(TutorialDeactivate());
}

// Swiping stays suppressed for another 0.8 real seconds. The runner is looked up only after the
// wait, so it is the one current at that moment.
Routine TutorialController::TutorialDeactivate() {
    co_await engine::RealSeconds(SWIPE_RELEASE_DELAY);
    GameController::Runner()->RemoveSuppressSwiping();
}

} // namespace game
