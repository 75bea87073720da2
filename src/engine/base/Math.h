#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

// Space is left-handed: +x right, +y up, +z ahead. Angles are in degrees unless a name says otherwise.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
using Quat = glm::quat;

inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};
inline constexpr Quat NO_ROTATION{1, 0, 0, 0};

/// An sRGB colour with straight alpha. In markup: "#rrggbb", "#rrggbbaa" or a plain name such as "red".
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

/// Also turns NaN into 1, so that a bar of zero length shows full.
constexpr float Clamp01(float value) {
    return value < 1 ? std::max(value, 0.0f) : 1;
}

/// `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
Color Lerp(const Color& from, const Color& to, float t);
float InverseLerp(float from, float to, float value);

/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::nearbyint(value));
}

inline float SqrLength(const Vec3& v) {
    return glm::dot(v, v);
}
/// Zero for a vector too short to have a direction.
Vec3 Normalized(const Vec3& v);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep);

/// Critically damped approach; the caller keeps `velocity` between steps.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(const Vec3& from, const Vec3& to, Vec3& velocity, float smoothTime, float deltaTime);

/// Turns the direction about the origin and blends the length linearly.
Vec3 Slerp(const Vec3& from, const Vec3& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);

/// Rolls about z, pitches about x, then turns about y. Positive pitch looks down, positive yaw turns right.
Quat FromEuler(const Vec3& degrees);
/// Each angle in 0..360.
Vec3 ToEuler(const Quat& rotation);
Quat LookRotation(const Vec3& forward, const Vec3& up = UP);

} // namespace engine
