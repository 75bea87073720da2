/*
 * Interpolation, damping and rotation helpers over glm vectors and quaternions. Most are pure
 * functions; SmoothDamp also updates the velocity its caller keeps. Degenerate input, such as a
 * zero vector, equal bounds or parallel directions, gets a defined result instead of a division by
 * zero.
 */
#include "engine/base/Math.h"

namespace engine {

namespace {

constexpr float TINY = 1e-5f;

// Solves the damped spring exactly over the step rather than adding up small moves, so long steps
// stay stable. From 0 to 1 at rest, with smoothTime 1 and deltaTime 0.5, omega is 2, the offset
// goes from -1 to about -0.74, and the result is about 0.26.
template <class T>
T DampedStep(const T& from, const T& to, T& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const T offset = from - to;
    const T drift = (velocity + omega * offset) * deltaTime;
    const T newOffset = (offset + drift) * decay;
    // The offset has changed sides, so the step passed the target: land on it and drop the speed.
    if (glm::dot(offset, newOffset) < 0) {
        velocity = T(0);
        return to;
    }
    velocity = (velocity - omega * drift) * decay;
    return to + newOffset;
}

// Expects a unit vector. Crossing with RIGHT fails near the x axis, so UP takes over there.
Vec3 AnyPerpendicular(const Vec3& direction) {
    return glm::normalize(glm::cross(direction, std::abs(direction.x) < 0.9f ? RIGHT : UP));
}

} // namespace

Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

float InverseLerp(float from, float to, float value) {
    // The bounds may run downwards: from 10 to 0, the value 7.5 gives 0.25.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

Vec3 Normalized(const Vec3& v) {
    const float length = glm::length(v);
    return length > TINY ? v / length : Vec3(0);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The zero test matters for a negative maxStep, where equal points would otherwise divide by
    // zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    return DampedStep(from, to, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(const Vec3& from, const Vec3& to, Vec3& velocity, float smoothTime, float deltaTime) {
    return DampedStep(from, to, velocity, smoothTime, deltaTime);
}

Vec3 Slerp(const Vec3& from, const Vec3& to, float t) {
    const float fromLength = glm::length(from), toLength = glm::length(to);
    if (fromLength < TINY || toLength < TINY)
        return Lerp(from, to, t);

    const Vec3 start = from / fromLength, end = to / toLength;
    const Vec3 normal = glm::cross(start, end);
    const float sine = glm::length(normal), cosine = glm::dot(start, end);
    if (sine < TINY && cosine > 0)
        return Lerp(from, to, t);

    // Opposite directions have no single plane of turn, so any perpendicular axis serves. Halfway
    // from (1, 0, 0) to (0, 0, 3) is a 45 degree turn with length 2.
    const Vec3 axis = sine < TINY ? AnyPerpendicular(start) : normal / sine;
    return glm::angleAxis(std::atan2(sine, cosine) * Clamp01(t), axis) * start * Lerp(fromLength, toLength, t);
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat FromEuler(const Vec3& degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, UP) * glm::angleAxis(angles.x, RIGHT) * glm::angleAxis(angles.z, FORWARD);
}

Vec3 ToEuler(const Quat& rotation) {
    // Column 2 is where the rotation takes FORWARD: its y gives the pitch and its x and z the yaw.
    // `level` is the cosine of the pitch, near zero when looking straight up or down.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vec3 angles{std::atan2(-axes[2].y, level), 0, 0};
    if (level > 1e-4f) {
        angles.y = std::atan2(axes[2].x, axes[2].z);
        angles.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, roll and yaw are one and the same turn.
        angles.y = std::atan2(-axes[0].z, axes[0].x);
    }
    angles = glm::degrees(angles);
    // -90 becomes 270, but a rounding error just below zero becomes 0 rather than nearly 360.
    for (int i = 0; i < 3; ++i)
        angles[i] = angles[i] < -1e-3f ? angles[i] + 360 : std::max(angles[i], 0.0f);
    return angles;
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0))
        return NO_ROTATION;
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is zero or parallel to `forward`, so any sideways axis is taken.
    if (x == Vec3(0))
        x = glm::cross(z, AnyPerpendicular(z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

} // namespace engine
