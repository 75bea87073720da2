#pragma once

#include "game/Engine.h"
#include "game/ui/input/Controls.h"

namespace game {

class IInputObserver {
public:
    virtual void Notify(engine::Key key) = 0;

protected:
    ~IInputObserver() = default;
};

/// A scene's reference to an observer.
struct InputContainer {
    IInputObserver* Observer() const { return dynamic_cast<IInputObserver*>(component.Get()); }

    Ref<Component> component;
};

/// Tells observers of a key press: `<control keyCode="Escape" observers="ids of their objects"/>`.
class InputManager : public Component {
private:
    struct InputControls {
        DigitalOneShotControl oneShotControl;
        std::vector<InputContainer> observers;
    };

    void Bind(Binder& scene) override;
    void OnUpdate() override;
    /// A screen that also watches the back key must not close first, or one press would reach two screens.
    int UpdateOrder() const override { return -100; }

    std::vector<InputControls> inputControls;
};

} // namespace game
