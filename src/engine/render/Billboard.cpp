/*
 * Adds one sprite to the draw list per Submit. Spin and pulse follow from the clock alone, so no
 * state is kept between frames and billboards with equal settings move in step.
 */
#include "engine/render/Billboard.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr double PULSE_RADIANS_PER_SECOND = 5;

} // namespace

REGISTER_COMPONENT(Billboard);

void Billboard::Bind(Binder& scene) {
    scene.Value("shape", shape);
    scene.Value("size", size);
    scene.Value("color", color);
    scene.Value("additive", additive);
    scene.Value("spin", spin);
    scene.Value("pulse", pulse);
}

void Billboard::Submit(DrawList& list) const {
    const double now = Time::Now();
    // A pulse of 0.2 swings the size between 0.8 and 1.2 times, about every 1.26 seconds.
    const float swell = 1 + pulse * static_cast<float>(std::sin(now * PULSE_RADIANS_PER_SECOND));
    // The angle is wrapped while still a double, as a float would grow coarse over time. At 5
    // seconds a spin of 90 gives 450, so 90 degrees.
    list.sprites.push_back({GetObject().Position(), size * swell * std::abs(GetObject().WorldScale().x), color, shape,
                            additive, static_cast<float>(std::fmod(now * spin, 360))});
}

} // namespace engine
