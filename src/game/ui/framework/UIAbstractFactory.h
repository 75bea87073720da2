#pragma once

#include "game/ui/framework/PanelBase.h"
#include "game/ui/input/InputManager.h"

namespace game {

/// Owns the panels of one kind: all that its scene was loaded with, and those registered later.
template <class U>
class UIAbstractFactory : public UIBehaviour, public IInputObserver {
public:
    void Register(U& panel) {
        if (std::ranges::count(_panels, Ref<U>(panel)) == 0)
            _panels.emplace_back(panel);
        panel.Init();
    }
    void UnRegister(U& panel) {
        std::erase(_panels, Ref<U>(panel));
        panel.Init();
    }

    /// The first panel of exactly that class.
    template <class T>
    Ref<T> GetPanel() const {
        for (const Ref<U>& panel : _panels)
            if (U* candidate = panel.Get(); candidate && typeid(*candidate) == typeid(T))
                return static_cast<T*>(candidate);
        return {};
    }
    const std::vector<Ref<U>>& Panels() const { return _panels; }

protected:
    virtual void Init() {}

    void Bind(Binder&) override { _panels = engine::FindComponents<U>(true); }

    void Show(U& panel) {
        panel.Activate();
        StartRoutine(CallBackRoutine({&panel, &U::OnShow}));
    }
    void Hide(U& panel) {
        panel.Deactivate();
        StartRoutine(CallBackRoutine({&panel, &U::OnHide}));
    }

private:
    void OnCreate() override {
        for (const Ref<U>& panel : std::vector(_panels))
            engine::Guarded(typeid(U), [&] { panel->Init(); });
        Init();
    }

    Routine CallBackRoutine(Action callback) {
        co_await engine::NextFrame();
        callback();
    }

    std::vector<Ref<U>> _panels;
};

/// Presses the back key on a panel that wants it, and lets the panel's `Deactivate` know that this is why.
void SendBackKey(PanelBase& panel);

} // namespace game
