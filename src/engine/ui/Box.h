#pragma once

#include "engine/base/Math.h"

#include <string_view>

namespace engine::ui {

/// Distances from the four edges. In markup: "all", "horizontal vertical" or "left top right bottom".
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Low() const { return {left, bottom}; }
    Vec2 High() const { return {right, top}; }
    Vec2 Sum() const { return Low() + High(); }
    Insets Mirrored() const { return {right, top, left, bottom}; }
    Insets operator*(float factor) const { return {left * factor, top * factor, right * factor, bottom * factor}; }
};

bool ParseValue(std::string_view text, Insets& insets);

/// An upright rectangle, y up.
struct Box {
    Vec2 min{0}, max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.0f; }
    /// (0, 0) is the lower left corner and (1, 1) the upper right one.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Box Shrunk(const Insets& by) const { return {min + by.Low(), max - by.High()}; }
    Box Intersection(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Box&) const = default;
};

} // namespace engine::ui
