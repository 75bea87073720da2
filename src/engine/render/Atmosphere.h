#pragma once

#include "engine/base/Math.h"

#include <memory>

namespace engine {

class Binder;
class Model;

/// Linear in the distance from the camera.
struct Fog {
    bool enabled = false;
    Color color{0.85f, 0.93f, 0.97f};
    float start = 40;
    float end = 100;

    float GainPerUnit() const { return enabled ? 1 / std::max(end - start, 0.001f) : 0; }
    float At(float distance) const { return Clamp01((distance - start) * GainPerUnit()); }
};

/// The light, the fog and the sky that the main camera sees. The defaults are a neutral daylight.
struct Atmosphere {
    /// The way the light travels.
    Vec3 sunDirection{0.4f, -0.8f, 0.45f};
    Color sunColor{0.78f, 0.75f, 0.66f};
    /// The light on faces that look up, and on those that look down.
    Color skyFill{0.71f, 0.75f, 0.82f};
    Color groundFill{0.59f, 0.54f, 0.49f};
    Color skyTop{0.35f, 0.66f, 0.9f};
    Color skyHorizon{0.85f, 0.93f, 0.97f};
    Fog fog;
    /// Drawn on the ground below the camera, behind everything else, without fog or bend.
    std::shared_ptr<const Model> skyline;

    /// The one in force: change it freely.
    static Atmosphere& Current();

    /// Reads the attributes that `<Sky>` takes.
    void Read(Binder& scene);
};

/// The skyline and whether there is fog change half-way.
Atmosphere Lerp(const Atmosphere& from, const Atmosphere& to, float t);

/// Bends the picture, not the game: what lies `d` beyond `start` along z from the camera shifts by `curve` x d x d.
struct WorldBend {
    /// To the right and up; {0, -0.0005} drops the road by 5 at 100 ahead.
    Vec2 curve{0};
    float start = 6;

    static WorldBend& Current();

    Vec3 OffsetAt(float ahead) const {
        const float beyond = std::max(ahead - start, 0.0f);
        return {curve * beyond * beyond, 0};
    }
};

} // namespace engine
