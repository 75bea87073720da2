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

private:
    void OnEnable() override;
    void OnDisable() override;

    void UpdateMethod();
    void DetectDoubleTap();

    int tapCount = 0;
    float doubleTapTimer = 0;
};

} // namespace game
