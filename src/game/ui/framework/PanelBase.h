#pragma once

#include "game/ui/framework/UIBehaviour.h"

namespace game {

class ScreenTransitions;

class IPanel {
public:
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;

protected:
    ~IPanel() = default;
};

/// A screen or a pop-up: shown while its object is active. Open and close it through its factory.
class PanelBase : public UIBehaviour, public IPanel {
public:
    bool IsActive() const { return GetObject().IsActiveSelf(); }

    /// When its factory takes it on, which is usually before it has ever been active.
    virtual void Init() {}
    // One frame after the factory has activated or deactivated it.
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnButtonClick(Object& /*button*/) {}
    virtual void OnBackKeyPressed() {}
    /// Lets one `OnButtonClick` serve all of a panel's buttons.
    void OnButtonEventReceived();

    /// In markup: `backKey`.
    bool ShouldGetNotifiedOnPressingBackButton = true;

protected:
    /// Offers `Deactivate`, `OnBackKeyPressed` and `OnButtonEventReceived` to the markup.
    void Bind(Binder& scene) override;

    Ref<ScreenTransitions> screenTransitions;
};

} // namespace game
