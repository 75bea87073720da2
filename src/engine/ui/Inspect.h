#pragma once

#include "engine/scene/Object.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What a player would see and could touch, for tests and tools. None of it needs a GL context.
namespace engine::ui::inspect {

/// Every widget of the screen canvases that are switched on, bottom first, also those behind an opaque screen.
std::vector<Ref<Object>> ActiveWidgets();
/// The widgets on show with that id or name, bottom first. "a/b" is a `b` inside an `a`, and "b[2]" only the third.
std::vector<Ref<Object>> Find(std::string_view id);
/// The middle of a widget, in pixels from the lower left.
Vec2 Centre(const Object& widget);
/// Where to touch the first such widget that a touch at its middle reaches; nothing when all are hidden or covered.
std::optional<Vec2> TapPoint(std::string_view id);
/// The ids of the controls that would react to a touch at their middle.
std::vector<std::string> Tappable();
/// Without tags, bottom first; nothing behind an opaque screen.
std::vector<std::string> VisibleTexts();

/// The active labels below `root` that are too long for their box, or that leave the screen or their parent.
std::vector<std::string> OverflowingTexts(const Object& root);
/// The active controls below `root` that are covered or off the screen, unless scrolling has put them there.
/// What lies under a whole-screen layer of `root`'s own, such as a tutorial's, is judged without that layer.
std::vector<std::string> UnreachableControls(const Object& root);
/// The active controls below `root` that a finger could miss: narrower or lower than `smallestSide` canvas units,
/// counting the margin that takes touches around them. Each is named with its size.
std::vector<std::string> SmallControls(const Object& root, float smallestSide);

} // namespace engine::ui::inspect
