#pragma once

#include "game/ui/framework/PanelBase.h"

namespace game {

/// A panel of the `ScreenFactory`.
class ScreenBase : public PanelBase {
public:
    /// Plays the `ScreenTransitions` of its own object, unless it is showing already.
    void Activate() override;
    /// Also takes it off the factory's list, so that the back key goes on to the screen below.
    void Deactivate() override;
    void OnBackKeyPressed() override;

    bool isHomeScreen = false;

protected:
    /// Also offers `Open`, through the factory, and `Close`, which is a click and `Deactivate`.
    void Bind(Binder& scene) override;
};

} // namespace game
