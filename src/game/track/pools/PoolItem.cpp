/*
 * Makes, marks, parks and destroys the one instance behind a pool item; without a template there
 * is no instance, and only the flag changes.
 */
#include "game/track/pools/PoolItem.h"

#include "engine/render/Drawable.h"

namespace game {

void PoolItem::SetRenderers(Object& object, bool state) {
    for (const auto& renderer : object.GetAllInChildren<engine::Drawable>(true))
        renderer->SetEnabled(state);
}

void PoolItem::SetInUse(bool used) {
    isInUse = used;
    if (!used)
        reset();
}

void PoolItem::initialise(const engine::Template& source) {
    if (source)
        instance = source.Instantiate(Vec3(0));
}

void PoolItem::destroy() {
    if (instance)
        instance->Destroy();
}

void PoolItem::reset() {
    // Set directly, since SetInUse(false) calls this method and would recurse.
    isInUse = false;
    if (instance)
        instance->SetPosition(PARKING_POSITION);
}

} // namespace game
