/*
 * Links widgets and their rectangle both ways: a widget finds its `Rect` through a cached lookup,
 * and the rectangle is told which graphic and group sit on it.
 */
#include "engine/ui/Widget.h"

#include "engine/scene/Binder.h"

namespace engine::ui {
namespace {

const bool registered = RegisterComponent<Group>("ui.Group");

} // namespace

Rect& Widget::GetRect() const {
    // Looked up on first use, then kept, so the object needs its `Rect` by then.
    if (!rect)
        rect = GetComponent<Rect>();
    return *rect;
}

void Graphic::Bind(Binder& scene) {
    scene.Value("color", color);
    scene.Value("takesTouches", takesTouches);
    scene.Value("touchMargin", touchMargin);
    GetRect().graphic = this;
}

void Graphic::OnCreate() {
    GetRect().graphic = this;
    GetRect().Invalidate();
}

void Group::Bind(Binder& scene) {
    scene.Value("alpha", alpha);
    scene.Value("interactable", interactable);
    scene.Value("blocksTouches", blocksTouches);
}

void Group::OnCreate() {
    GetRect().group = this;
}

} // namespace engine::ui
