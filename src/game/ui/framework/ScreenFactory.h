#pragma once

#include "game/ui/framework/ScreenBase.h"
#include "game/ui/framework/UIAbstractFactory.h"

namespace game {

/// Opens and closes the screens, and knows which one the back key belongs to.
class ScreenFactory : public UIAbstractFactory<ScreenBase> {
public:
    /// Empty before the gameplay scene is loaded.
    static Ref<ScreenFactory> Instance() { return engine::FindSingleton<ScreenFactory>(); }

    template <class T>
    Ref<T> GetScreen() const {
        return GetPanel<T>();
    }
    /// Throws when there is no such screen.
    template <class T>
    Ref<T> Activate() {
        const Ref<T> screen = GetPanel<T>();
        Activate(*screen);
        return screen;
    }
    template <class T>
    Ref<T> Deactivate() {
        const Ref<T> screen = GetPanel<T>();
        if (screen)
            Deactivate(*screen);
        return screen;
    }
    Ref<ScreenBase> Activate(Ref<ScreenBase> screen);
    Ref<ScreenBase> Deactivate(Ref<ScreenBase> screen);
    void RemoveFromList(const Ref<ScreenBase>& screen) { std::erase(activatedScreens, screen); }

    /// In the order in which they were opened, without those that something else has hidden since.
    std::vector<Ref<ScreenBase>> ActivatedScreens() const;
    Ref<ScreenBase> currentScreen() const;

    void Notify(engine::Key key) override;

private:
    void Bind(Binder& scene) override;
    void Init() override;

    Ref<ScreenBase> defaultScreen;
    std::vector<Ref<ScreenBase>> activatedScreens;
};

} // namespace game
