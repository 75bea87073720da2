/*
 * Binds the trigger's three events to handlers named in markup, and answers which widget lies
 * under a point, from the stage's overlay picture, and which control was pressed last, from the
 * router.
 */
#include "engine/ui/Pointer.h"

#include "engine/scene/Binder.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Stage.h"

namespace engine::ui {
namespace {

const bool registered = RegisterComponent<PointerTrigger>("ui.PointerTrigger");

} // namespace

void PointerTrigger::Bind(Binder& scene) {
    scene.Handlers("onTap", onTap);
    scene.Handlers("onPress", onPress);
    scene.Handlers("onRelease", onRelease);
}

Ref<Object> HitTest(Vec2 point) {
    const Stage::Picture picture = Stage::Current().Overlay();
    const Stage::Item* hit = picture.Hit(point);
    return hit ? &hit->rect->GetObject() : nullptr;
}

Ref<Object> SelectedObject() {
    return World::Use<PointerRouter>().Selected();
}

} // namespace engine::ui
