#pragma once

#include "game/ui/framework/ScreenBase.h"

namespace game {

/// Blocks the game while it waits for the server, a purchase or an ad. It gives up after half a minute, or when the
/// connection is lost.
class LoadingScreen : public ScreenBase {
public:
    // Through the factory; they do nothing before the gameplay scene is loaded.
    static void Show();
    static void Hide();

    /// Starts the time-out afresh.
    void Activate() override;
    /// Hides it a moment later, even if it is activated again meanwhile.
    void Deactivate() override;
    void DeactivateScreen() { ScreenBase::Deactivate(); }
    /// For this opening only.
    void OnTimeOut(Action action);
    /// For this opening only: the back key closes the overlay, and runs the action.
    void OnCancel(Action action);

private:
    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBackKeyPressed() override;
    void OnUpdate() override;

    Routine DeactivateLodingAfter30Seconds();
    Routine WatchConnection();
    Routine HideSoon();

    /// Degrees a frame.
    float rotationAngle = 0.3f;
    Ref<Object> imageTransform;
    Action _onTimeOut;
    Action _onCancel;
    /// Otherwise the overlay swallows the back key.
    bool takesBackKey = false;
    RoutineHandle timeOut;
};

} // namespace game
