#pragma once

#include "game/ui/framework/ScreenBase.h"

namespace engine::ui {
class Canvas;
}

namespace game {

/// An event's canvas. It starts hidden, and its object stays active while it is.
class BaseEventPopUp : public Component {
public:
    void Activate(bool active);
    virtual void Close() { Activate(false); }

protected:
    void Bind(Binder& scene) override;

private:
    void OnCreate() override { Activate(false); }

    Ref<engine::ui::Canvas> _canvas;
};

/// A screen that another part of an event's pop-up shows and hides.
class EventChildScreen : public ScreenBase {
public:
    virtual void Enable(Component& parentPanel);
    virtual void Disable() { GetObject().SetActive(false); }

protected:
    /// Empty until the first `Enable`.
    template <class T>
    Ref<T> Parent() const {
        return parent.As<T>();
    }

    Ref<Component> parent;
};

/// A place where one child screen shows at a time.
class EventChildSlot {
public:
    void Show(EventChildScreen& child, Component& parentPanel);
    /// A child is disabled once: doing so again could undo what has happened since.
    void Clear();

    Ref<EventChildScreen> Shown() const { return shown; }

private:
    Ref<EventChildScreen> shown;
};

} // namespace game
