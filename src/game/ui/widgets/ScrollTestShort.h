#pragma once

#include "engine/ui/Scroll.h"
#include "game/Engine.h"

namespace game {

/// On a horizontal scroll view: hands vertical drags to the scroll view around it.
class ScrollTestShort : public Component, public engine::ui::DragHandler {
private:
    void Bind(Binder& scene) override;
    void OnDrag(const engine::ui::PointerEvent& event) override;

    float speed = 2;
    Ref<engine::ui::Scroll> own, mParentScrollRect;
};

} // namespace game
