/*
 * Polls keys and touches on each GameUpdater callback and raises InputEvent for what it finds.
 * Keys are reported in every game state, double taps only while playing. The update callback is
 * registered only while the component is enabled, but the OnPrepareRun subscription lasts from
 * creation to destruction, so the screen is measured even for a disabled controller.
 */
#include "game/core/flow/InputController.h"

#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "game/core/common/Log.h"
#include "game/core/flow/GameController.h"
#include "game/core/flow/GameUpdater.h"

namespace game {

REGISTER_COMPONENT(InputController);

namespace {

constexpr float DOUBLE_TAP_TIME = 0.5f;
constexpr float CALIBRATED_SWIPE_TOLERANCE = 0.007f;
constexpr float DOTS_PER_CM_PER_DPI = 1 / 2.2f;
/// Without a reported density the screen is taken to be twenty centimetres wide.
constexpr float SCREEN_WIDTH_CM = 20;

struct KeyBinding {
    engine::Key arrow, letter;
    InputAction action;
};

constexpr KeyBinding KEY_BINDINGS[] = {
    {engine::Key::Left, engine::Key::A, InputAction::swipeLeft},
    {engine::Key::Right, engine::Key::D, InputAction::swipeRight},
    {engine::Key::Up, engine::Key::W, InputAction::swipeUp},
    {engine::Key::Down, engine::Key::S, InputAction::swipeDown},
};

} // namespace

void InputController::ResetOtherTouch() {
    tapCount = 0;
    doubleTapTimer = 0;
}

void InputController::OnCreate() {
    GameController::OnPrepareRun.Add({this, &InputController::onPrepareRun});
}

void InputController::OnDestroy() {
    GameController::OnPrepareRun.Remove({this, &InputController::onPrepareRun});
}

void InputController::onPrepareRun() {
    const float dpi = engine::Screen::Dpi();
    Log::Print("Screen heigth: {}        {}", engine::Screen::Size().y, dpi);
    // At 440 dpi this gives 200 dots per centimetre. A reported density of 0 would make dpc 0, so
    // a screen 1000 dots wide then counts as 50 per centimetre.
    dpc = dpi != 0 ? dpi * DOTS_PER_CM_PER_DPI : engine::Screen::Size().x / SCREEN_WIDTH_CM;
    // Replaces the 0.004 the field starts with, from the first prepared run on.
    swipeTolerance = CALIBRATED_SWIPE_TOLERANCE;
    Log::Print("DPI: {}          SwipeTolerance: {}", dpc, swipeTolerance);
}

void InputController::OnEnable() {
    GameUpdater::AddToUpdateEvent({this, &InputController::UpdateMethod});
}

void InputController::OnDisable() {
    GameUpdater::RemoveFromUpdateEvent({this, &InputController::UpdateMethod});
}

void InputController::UpdateMethod() {
    initialized = true;
    for (const KeyBinding& binding : KEY_BINDINGS)
        if (engine::Input::WasKeyPressed(binding.arrow) || engine::Input::WasKeyPressed(binding.letter))
            raiseEvent(binding.action);
    DetectDoubleTap();
}

void InputController::DetectDoubleTap() {
    if (!GameController::IsInState(GameState::Playing)) {
        ResetOtherTouch();
        return;
    }

    const auto touches = engine::Input::Touches();
    // Only a lone touch that has just begun counts, so a held finger is not counted again and a
    // second finger beside it is ignored.
    if (touches.size() == 1 && touches.front().phase == engine::TouchPhase::Began)
        ++tapCount;
    if (tapCount > 0)
        doubleTapTimer += Time::Delta();

    // Taps 0.3 seconds apart bring the count to 2 and raise the action. With 0.7 seconds between
    // them the timer has already cleared the first, and the second starts a new pair. The count is
    // tested before the timer, so a second tap in the very frame the time runs out still succeeds.
    if (tapCount > 1) {
        ResetOtherTouch();
        raiseEvent(InputAction::doubleTap);
    } else if (doubleTapTimer > DOUBLE_TAP_TIME) {
        ResetOtherTouch();
    }
}

} // namespace game
