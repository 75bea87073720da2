/*
 * Gathers what the running drawables submit for a view and draws it in layers: opaque models, the
 * skyline, the sky, then see-through models and sprites from far to near. Opaque things come first
 * so that the depth test spares the background the pixels they cover. See-through things come
 * last, as they blend with what is already there.
 */
#include "engine/render/ScenePainter.h"

#include "engine/render/Drawable.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

// The depth buffer is shared out so that the skyline is behind the scene and the sky behind both, whatever their size.
constexpr float SCENE_DEPTH_END = 0.9f;
constexpr float SKYLINE_DEPTH_END = 0.99f;

/// The same lens, seeing from 1 to `reach`.
Mat4 WithReach(Mat4 perspective, float reach) {
    // Works out depth as 1.2 - 2.2 / z for a reach of 11, which is -1 at distance 1 and 1 at
    // distance 11.
    perspective[2][2] = (reach + 1) / (reach - 1);
    perspective[3][2] = -2 * reach / (reach - 1);
    return perspective;
}

} // namespace

void ScenePainter::Draw(const View& view, const Atmosphere& atmosphere, Background background, DrawStats& stats) {
    DrawList list{view};
    for (const Ref<Drawable>& drawable : Drawable::AllRunning())
        if (view.mask.Has(drawable->GetObject().GetLayer()))
            Guarded(typeid(Drawable), [&] { drawable->Submit(list); });

    glDepthRangef(0, SCENE_DEPTH_END);
    models.Begin(view, atmosphere);
    models.DrawOpaque(list.opaque, stats);
    if (background == Background::Sky) {
        glDepthRangef(SCENE_DEPTH_END, SKYLINE_DEPTH_END);
        DrawSkyline(view, atmosphere, stats);
        glDepthRangef(1, 1);
        sky.Draw(view, atmosphere, stats);
        // See-through things must be compared with the scene's own depths again, and the skyline
        // has left `models` with another view and atmosphere.
        glDepthRangef(0, SCENE_DEPTH_END);
        models.Begin(view, atmosphere);
    }
    DrawSeeThrough(list, atmosphere.fog, stats);
}

void ScenePainter::DrawSkyline(const View& view, const Atmosphere& atmosphere, DrawStats& stats) {
    if (!atmosphere.skyline || !view.IsPerspective())
        return;
    const Model& skyline = *atmosphere.skyline;
    std::vector<DrawItem> items;
    for (std::size_t i = 0; i < skyline.nodes.size(); ++i)
        if (skyline.nodes[i].mesh != Model::NONE)
            for (const Primitive& primitive : skyline.meshes[skyline.nodes[i].mesh])
                items.push_back({.primitive = &primitive,
                                 .toWorld = skyline.restMatrices[i],
                                 .texture = primitive.material.texture.get(),
                                 .unlit = primitive.material.unlit});

    // Only the eye's height counts, so the skyline never comes nearer however far the camera
    // travels.
    const Vec3 eye{0, view.eye.y, 0};
    // The distance to the farthest corner of the bounds, with some to spare, so that the far plane
    // cuts nothing off. Adding 2 also keeps WithReach from dividing by zero.
    const float reach = glm::length(glm::max(eye - skyline.extent.min, skyline.extent.max - eye)) + 2;
    Atmosphere clear = atmosphere;
    clear.fog.enabled = false;
    models.Begin({eye, view.rotation, WithReach(view.projection, reach), view.mask, {}}, clear);
    models.DrawOpaque(items, stats);
}

void ScenePainter::DrawSeeThrough(DrawList& list, const Fog& fog, DrawStats& stats) {
    const auto distance = [&](const Sprite& sprite) { return glm::distance(sprite.position, list.view.eye); };
    std::erase_if(list.sprites, [&](const Sprite& sprite) {
        // Generous on purpose: a streak reaches just half its stretch and half its size from the
        // middle.
        return !list.view.Sees(Extent::Around(sprite.position, glm::abs(sprite.stretch) + sprite.size));
    });
    // Stable, so that equally distant sprites keep their order and do not flicker.
    std::ranges::stable_sort(list.sprites, std::greater(), distance);
    std::ranges::stable_sort(list.seeThrough, std::greater(), &DrawItem::distance);

    auto undrawn = list.sprites.cbegin();
    for (const DrawItem& item : list.seeThrough) {
        // Merges the two sorted lists. Sprites at 9, 6 and 2 with models at 7 and 3 are drawn as
        // 9, model 7, 6, model 3, 2.
        const auto nearer = std::find_if(undrawn, list.sprites.cend(),
                                         [&](const Sprite& sprite) { return distance(sprite) <= item.distance; });
        // Takes the batch from the old `undrawn` up to `nearer` and moves `undrawn` on in one
        // step. An empty batch draws nothing.
        sprites.Draw({std::exchange(undrawn, nearer), nearer}, list.view, fog, stats);
        models.DrawSeeThrough(item, stats);
    }
    sprites.Draw({undrawn, list.sprites.cend()}, list.view, fog, stats);
}

} // namespace engine
