/*
 * Bind collects the observers for each key from the scene, and OnUpdate notifies them in the frame
 * in which that key goes down.
 */
#include "game/ui/input/InputManager.h"

#include "engine/scene/Binder.h"

namespace game {

REGISTER_COMPONENT(InputManager);

void InputManager::Bind(Binder& scene) {
    scene.Records("control", [this](Binder& record) {
        InputControls& controls = inputControls.emplace_back();
        record.RequiredValue("keyCode", controls.oneShotControl.keyCode);
        std::vector<Ref<Object>> holders;
        record.Field("observers", holders);
        // An object may hold several observers, and each gets its own entry; its other components
        // are passed over.
        for (const Ref<Object>& holder : holders)
            for (const auto& component : holder->Components())
                if (const InputContainer container{component.get()}; container.Observer())
                    controls.observers.push_back(container);
    });
}

void InputManager::OnUpdate() {
    for (const auto& [control, observers] : inputControls) {
        if (!control.Pressed())
            continue;
        // The observer is looked up again on each press, so an empty reference is skipped.
        for (const InputContainer& container : observers)
            if (IInputObserver* observer = container.Observer())
                observer->Notify(control.keyCode);
    }
}

} // namespace game
