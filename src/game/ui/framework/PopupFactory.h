#pragma once

#include "game/ui/framework/PopupBase.h"
#include "game/ui/framework/UIAbstractFactory.h"

namespace game {

/// Opens and closes the pop-ups. A hidden one stays on the stack until a later deactivation finds it on top.
class PopupFactory : public UIAbstractFactory<PopupBase> {
public:
    /// Empty before the gameplay scene is loaded.
    static Ref<PopupFactory> Instance() { return engine::FindSingleton<PopupFactory>(); }

    /// Throws when there is no such pop-up.
    template <class T>
    Ref<T> Activate() {
        const Ref<T> popup = GetPanel<T>();
        Activate(*popup);
        return popup;
    }
    /// Does nothing while no pop-up of the stack is showing.
    template <class T>
    Ref<T> Deactivate() {
        if (!DropHidden())
            return {};
        const PopupBase& top = *screenStack.back();
        const Ref<T> popup = typeid(top) == typeid(T) ? Pop().template As<T>() : GetPanel<T>();
        if (popup)
            Hide(*popup);
        return popup;
    }
    Ref<PopupBase> Activate(Ref<PopupBase> popup);
    Ref<PopupBase> Deactivate(Ref<PopupBase> popup);
    void DeactivateTopPopup() { Hide(*Pop()); }

    Ref<PopupBase> CurrentPopup() const { return screenStack.empty() ? nullptr : screenStack.back(); }

    void Notify(engine::Key key) override;

private:
    void Bind(Binder& scene) override;
    void Init() override;
    Ref<PopupBase> Pop();
    /// Returns whether a pop-up is left.
    bool DropHidden();

    Ref<PopupBase> defaultPopup;
    std::vector<Ref<PopupBase>> screenStack;
};

} // namespace game
