#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Box.h"

namespace game::ScreenHelper {

/// From fractions of the screen to pixels.
inline engine::ui::Box screenRect(float tx, float ty, float tw, float th) {
    const engine::Vec2 corner = engine::Screen::Size() * engine::Vec2(tx, ty);
    return {corner, corner + engine::Screen::Size() * engine::Vec2(tw, th)};
}

} // namespace game::ScreenHelper
