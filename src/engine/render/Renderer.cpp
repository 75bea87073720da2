/*
 * Draws one picture: the hook prepares, the main camera's scene is drawn over black, and the
 * hook's overlay goes on top. The quality level decides whether the scene goes straight to the
 * target or through buffers of another size or sample count, which are then copied over. The hook
 * and the quality are global state that is read anew for each picture.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Global.h"
#include "engine/render/Camera.h"
#include "engine/render/ScenePainter.h"

namespace engine {
namespace {

constexpr float LOW_QUALITY_SCALE = 0.75f;
constexpr int HIGH_QUALITY_SAMPLES = 4;
constexpr Color BLACK{0, 0, 0, 1};

// The slot does not own the hook; `life` tells whether the pointer may still be used.
struct HookSlot {
    RenderHook* hook = nullptr;
    Lifetime life;
};

Global<HookSlot> hookSlot;
Global<Quality> currentQuality{Quality::High};

/// Where the scene is drawn when the quality level gives it another size or more samples than the target has.
class SceneBuffers : public System {
public:
    gl::Target Choose(const gl::Target& target) {
        smoothed = currentQuality == Quality::High && !software;
        // Medium draws straight into the target, and so does High on a software renderer.
        if (!smoothed && currentQuality != Quality::Low)
            return target;
        // Rounded up, so that a tiny target never gives a size of zero: 1000 x 501 becomes 750 x
        // 376.
        const glm::ivec2 size = smoothed ? target.size : glm::ivec2(glm::ceil(Vec2(target.size) * LOW_QUALITY_SCALE));
        if (!plain || plain->Size() != size)
            plain.emplace(size);
        // Smoothing needs both buffers, as the samples are merged into `plain` on their way to the
        // target.
        if (smoothed && (!multisampled || multisampled->Size() != size))
            multisampled.emplace(size, HIGH_QUALITY_SAMPLES);
        return gl::Target::Of(smoothed ? *multisampled : *plain);
    }

    void Deliver(const gl::Target& scene, const gl::Target& target) const {
        // Choose handed back the target itself, so the scene is in place already. Deliver goes by
        // what Choose last set, and must follow it in the same picture.
        if (scene.framebuffer == target.framebuffer)
            return;
        // Samples can only be merged into the very same rectangle, which a letterboxed target is not.
        if (smoothed)
            scene.CopyTo(gl::Target::Of(*plain));
        gl::Target::Of(*plain).CopyTo(target);
    }

private:
    const bool software = gl::IsSoftware();
    bool smoothed = false;
    std::optional<gl::Framebuffer> plain, multisampled;
};

void DrawScene(const Camera& camera, RenderHook* hook, const gl::Target& target, DrawStats& stats) {
    auto& buffers = World::Use<SceneBuffers>();
    const gl::Target scene = buffers.Choose(target);
    // A buffer of our own still holds an earlier picture or nothing at all; the target was cleared
    // in Renderer::Draw.
    if (scene.framebuffer != target.framebuffer) {
        scene.Bind();
        gl::Clear(BLACK);
    }
    const View view = camera.GetView();
    World::Use<ScenePainter>().Draw(view, Atmosphere::Current(), ScenePainter::Background::Sky, stats);
    if (hook)
        Guarded(typeid(RenderHook), [&] { hook->DrawInScene(view, stats); });
    buffers.Deliver(scene, target);
}

} // namespace

void Renderer::SetHook(RenderHook& hook, Lifetime life) {
    hookSlot = HookSlot{&hook, std::move(life)};
}

Quality Renderer::GetQuality() {
    return currentQuality;
}

void Renderer::SetQuality(Quality quality) {
    currentQuality = quality;
}

DrawStats Renderer::Draw(const gl::Target& target) {
    DrawStats stats;
    // Looked up once, so that one picture uses the same hook throughout.
    RenderHook* const hook = hookSlot->life.IsAlive() ? hookSlot->hook : nullptr;
    // Comes before the target is bound, as the hook may draw into other targets here.
    if (hook)
        Guarded(typeid(RenderHook), [&] { hook->PrepareDraw(stats); });

    target.Bind();
    gl::Clear(BLACK);
    // Without a camera the target stays black, and the overlay is still drawn.
    if (const Ref<Camera> camera = Camera::Main(); camera && !(hook && hook->CoversScene()))
        DrawScene(*camera, hook, target, stats);
    if (hook)
        Guarded(typeid(RenderHook), [&] { hook->DrawOverlay(target, stats); });
    return stats;
}

} // namespace engine
