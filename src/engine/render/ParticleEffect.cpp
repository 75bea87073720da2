/*
 * Keeps a capped set of particles and turns them into sprites on demand. Each late update ages the
 * particles, drops the expired ones and, while the effect is throwing, adds new ones. A particle
 * stores its state at birth plus an age, and its place, speed, size and color are worked out from
 * the age when it is submitted, so nothing is integrated from frame to frame. Play has to come
 * before any throwing, since it seeds the random source and resets the counters.
 */
#include "engine/render/ParticleEffect.h"

#include "engine/base/Global.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Binder.h"

namespace engine {
namespace {

// Per effect. What goes beyond it is dropped, not put off: with 290 in the air, a burst of 20 adds
// 10.
constexpr std::size_t MAX_PARTICLES = 300;
constexpr float SIZE_SPREAD = 0.25f;

Global<std::minstd_rand> seeds;

/// The values are spread evenly over 0..1.
template <class T>
T Along(const std::vector<T>& values, float t) {
    // Needs at least one value. With three values, t = 0.75 gives place 1.5, halfway between
    // values[1] and values[2]; at t = 1 `before` is already the last index, so the next one is
    // held to it.
    const float place = Clamp01(t) * static_cast<float>(values.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Lerp(values[before], values[std::min(before + 1, values.size() - 1)], place - static_cast<float>(before));
}

} // namespace

REGISTER_COMPONENT(ParticleEffect);

void ParticleEffect::Bind(Binder& scene) {
    scene.Value("burst", burst);
    scene.Value("rate", rate);
    scene.Value("duration", duration);
    scene.Value("loop", loop);
    scene.Value("playOnEnable", playOnEnable);
    scene.Value("destroyWhenDone", destroyWhenDone);
    scene.Value("timeline", timeline);
    scene.Value("box", box);
    scene.Value("direction", direction);
    scene.Value("cone", cone);
    scene.Value("local", local);
    scene.Value("speed", speed);
    scene.Value("lifetime", lifetime);
    scene.Value("gravity", gravity);
    scene.Value("drag", drag);
    scene.Value("spin", spin);
    scene.Value("shape", shape);
    scene.Value("additive", additive);
    scene.Value("size", sizes);
    scene.Value("color", colors);
    scene.Value("palette", palette);
    scene.Value("stretch", stretch);
    if (sizes.empty() || colors.empty() || Normalized(direction) == Vec3(0))
        scene.Fail("a size, a color and a direction are needed");
    direction = Normalized(direction);
}

void ParticleEffect::OnEnable() {
    Drawable::OnEnable();
    if (playOnEnable)
        Play();
}

void ParticleEffect::OnDisable() {
    Drawable::OnDisable();
    // With both calls IsPlaying is false, so an effect that is enabled again does not resume where
    // it was.
    Stop();
    Clear();
}

void ParticleEffect::Play() {
    // Scrambled, as the next seed would otherwise repeat this effect's own sequence.
    random.seed((*seeds)() ^ 0x5bd1e995);
    // Nothing is thrown here; the next late update with time passing throws the burst.
    emitting = burstDue = true;
    elapsed = owed = 0;
}

void ParticleEffect::OnLateUpdate() {
    const float delta = Time::Delta(timeline);
    // This also returns for an effect that has not been played yet, so `destroyWhenDone` cannot
    // remove its object before the first Play.
    if (!IsPlaying() || delta == 0)
        return;
    for (Particle& particle : particles)
        particle.age += delta;
    // Done before emitting, so that expired particles make room under the cap.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (emitting) {
        float whole = 0;
        // Carries the fraction over, so that low rates work at any frame rate: 40 a second at
        // steps of 0.02 s owes 0.8 and throws none, then owes 1.6, throws one and keeps 0.6.
        owed = std::modf(owed + rate * delta, &whole);
        Emit(static_cast<int>(whole) + (std::exchange(burstDue, false) ? burst : 0));
        elapsed += delta;
        // Without a rate or a loop the burst is all there is, so throwing ends at once, whatever
        // the duration. A loop without a rate waits out the duration between bursts.
        if (elapsed >= duration || (rate == 0 && !loop)) {
            elapsed = 0;
            emitting = burstDue = loop;
        }
    }
    // Checked last, so that particles thrown in this very update keep the object.
    if (destroyWhenDone && !IsPlaying())
        GetObject().Destroy();
}

float ParticleEffect::Between(float low, float high) {
    return glm::mix(low, high, static_cast<float>(random()) / static_cast<float>(std::minstd_rand::max()));
}

Vec3 ParticleEffect::RandomDirection() {
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the sphere instead
    // of crowding them at the axis. `cone` is measured from the axis: 0 gives just `direction`, 90
    // a hemisphere, 180 all directions.
    const float along = Between(std::cos(glm::radians(cone)), 1);
    const float around = Between(0, glm::two_pi<float>());
    const float aside = std::sqrt(std::max(1 - along * along, 0.0f));
    return Quat(FORWARD, direction) * Vec3(aside * std::cos(around), aside * std::sin(around), along);
}

void ParticleEffect::Emit(int count) {
    for (; count > 0 && particles.size() < MAX_PARTICLES; --count) {
        // Braced initializers run in order, so a seed fixes the whole sequence; moving a draw
        // changes every later one.
        Particle particle{.origin = box * Vec3{Between(-0.5f, 0.5f), Between(-0.5f, 0.5f), Between(-0.5f, 0.5f)},
                          .velocity = RandomDirection(),
                          .age = 0,
                          .lifetime = Between(lifetime.x, lifetime.y),
                          .scale = Between(1 - SIZE_SPREAD, 1 + SIZE_SPREAD),
                          .angle = spin == 0 ? 0 : Between(0, 360),
                          .spin = Between(-spin, spin),
                          .tint = palette.empty() ? Color{} : palette[random() % palette.size()]};
        particle.velocity *= Between(speed.x, speed.y);
        // Fixed in the world at birth, so these particles stay behind when the object moves. Local
        // ones are transformed in SpriteOf instead, and follow it.
        if (!local) {
            particle.origin = GetObject().TransformPoint(particle.origin);
            particle.velocity = GetObject().Rotation() * particle.velocity;
        }
        particles.push_back(particle);
    }
}

Sprite ParticleEffect::SpriteOf(const Particle& particle) const {
    const float age = particle.age;
    const float speedLeft = std::exp(-drag * age);
    // The integral of the decaying velocity. With drag 2 and age 1 it covers 0.43 of the way that
    // drag 0 would; drag 0 is apart, as it would divide by zero.
    Vec3 position = particle.origin + particle.velocity * (drag > 0 ? (1 - speedLeft) / drag : age);
    Vec3 velocity = particle.velocity * speedLeft;
    if (local) {
        position = GetObject().TransformPoint(position);
        velocity = GetObject().WorldMatrix() * Vec4(velocity, 0);
    }
    // Applied after the change to world space, so that gravity pulls down the world's y however
    // the object is turned. Drag does not slow this part.
    position.y -= gravity * age * age / 2;
    velocity.y -= gravity * age;

    const Color color = Along(colors, age / particle.lifetime);
    const Color& tint = particle.tint;
    return {.position = position,
            .size = Along(sizes, age / particle.lifetime) * particle.scale,
            .color = {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a},
            .shape = shape,
            .additive = additive,
            .angle = particle.angle + particle.spin * age,
            .stretch = velocity * stretch};
}

void ParticleEffect::Submit(DrawList& list) const {
    // Scales are spread evenly about 1, so this drops about half. A particle's scale never
    // changes, so the same ones stay hidden and nothing flickers.
    const bool thinned = Renderer::GetQuality() == Quality::Low;
    for (const Particle& particle : particles)
        if (!thinned || particle.scale >= 1)
            list.sprites.push_back(SpriteOf(particle));
}

} // namespace engine
