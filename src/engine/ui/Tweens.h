/*
 * Declares the tween starters for widgets: position, size, opacity, colour and fill, each taking a
 * target value and a duration and returning a reference to the tween.
 */
#pragma once

#include "engine/time/Tween.h"

namespace engine::ui {
// Forward declarations suffice, because the functions take the widgets by reference only.
class Graphic;
class Group;
class Image;
class Rect;
} // namespace engine::ui

namespace engine::tween {

// Each belongs to the widget's object.
Tween& MoveAnchored(ui::Rect& rect, Vec2 to, float duration);
Tween& MoveAnchored(ui::Rect& rect, Axis axis, float to, float duration);
Tween& Resize(ui::Rect& rect, Vec2 to, float duration);
Tween& Resize(ui::Rect& rect, Axis axis, float to, float duration);
Tween& Fade(ui::Group& group, float to, float duration);
Tween& Fade(ui::Graphic& graphic, float to, float duration);
Tween& Tint(ui::Graphic& graphic, Color to, float duration);
Tween& Fill(ui::Image& image, float to, float duration);

} // namespace engine::tween
