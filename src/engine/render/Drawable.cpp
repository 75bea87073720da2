/*
 * Keeps the enabled drawables in one unordered list, where each remembers its slot so that it can
 * leave without a search.
 */
#include "engine/render/Drawable.h"

#include "engine/base/Global.h"

namespace engine {
namespace {

Global<std::vector<Ref<Drawable>>> drawables;

} // namespace

std::span<const Ref<Drawable>> Drawable::AllRunning() {
    return *drawables;
}

void Drawable::OnEnable() {
    slot = drawables->size();
    drawables->emplace_back(this);
}

void Drawable::OnDisable() {
    // The last drawable takes over this slot, so it must learn the number before the swap.
    drawables->back()->slot = slot;
    std::swap(drawables->at(slot), drawables->back());
    drawables->pop_back();
}

} // namespace engine
