#pragma once

#include "game/Engine.h"
#include "game/core/flow/InputAction.h"

namespace game {

/// Turns keys and double taps into input actions. Swipes are read by the runner.
class InputController : public Component {
public:
    using inputAction = InputAction;

    static inline Event<InputAction> InputEvent;

    static Ref<InputController> GetInstance() { return engine::FindSingleton<InputController>(); }

    void raiseEvent(InputAction action) { InputEvent.Raise(action); }
    /// Forgets a first tap, which turned out to be a swipe.
    void ResetOtherTouch();

    bool initialized = false;
    /// Screen dots per centimetre, and the share of the screen a swipe must cover; measured at each run's start.
    float dpc = 0;
    float swipeTolerance = 0.004f;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Measures the screen afresh, which may have turned or moved to another display since the last run.
    void onPrepareRun();

    void UpdateMethod();
    void DetectDoubleTap();

    int tapCount = 0;
    float doubleTapTimer = 0;
};

} // namespace game
