#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"

#include <random>

namespace engine {

/// Sparks, dust and the like, thrown from its object. It has a random source of its own, so it never changes the game.
class ParticleEffect : public Drawable {
public:
    /// Starts over; particles in the air stay.
    void Play();
    /// Throws no more; particles in the air live out their time.
    void Stop() { emitting = false; }
    void Clear() { particles.clear(); }
    /// Throwing, or with particles in the air.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    void Submit(DrawList& list) const override;

private:
    /// The state at birth; the rest follows from the age.
    struct Particle {
        Vec3 origin, velocity;
        float age, lifetime, scale, angle, spin;
        Color tint;
    };

    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void Emit(int count);
    Vec3 RandomDirection();
    float Between(float low, float high);
    Sprite SpriteOf(const Particle& particle) const;

    int burst = 0;
    float rate = 0;
    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;
    bool destroyWhenDone = false;
    bool local = false;
    Timeline timeline = Timeline::Game;

    Vec3 box{0};
    Vec3 direction = UP;
    float cone = 180;
    Vec2 speed{1};
    Vec2 lifetime{0.5f};
    float gravity = 0;
    float drag = 0;

    SpriteShape shape = SpriteShape::Glow;
    bool additive = true;
    std::vector<float> sizes{0.2f};
    std::vector<Color> colors{Color{}, Color{1, 1, 1, 0}};
    std::vector<Color> palette;
    float spin = 0;
    float stretch = 0;

    std::vector<Particle> particles;
    std::minstd_rand random;
    bool emitting = false;
    bool burstDue = false;
    float elapsed = 0;
    float owed = 0;
};

} // namespace engine
