/*
 * Splits drags between a scroll view and its parent by direction.
 */
#include "game/ui/widgets/ScrollTestShort.h"

#include "engine/scene/Binder.h"

namespace game {

REGISTER_COMPONENT(ScrollTestShort);

void ScrollTestShort::Bind(Binder& scene) {
    scene.Value("speed", speed);
    scene.Sibling(own);
    scene.Field("mParentScrollRect", mParentScrollRect);
}

void ScrollTestShort::OnDrag(const engine::ui::PointerEvent& event) {
    const Vec2 travel = event.delta * speed * Time::Delta();
    // The larger axis takes the whole drag and the smaller is dropped; a tie such as (3, -3)
    // counts as horizontal.
    if (std::abs(event.delta.x) >= std::abs(event.delta.y))
        own->SetHorizontalPosition(own->HorizontalPosition() + travel.x);
    else
        mParentScrollRect->SetVerticalPosition(mParentScrollRect->VerticalPosition() - travel.y);
}

} // namespace game
