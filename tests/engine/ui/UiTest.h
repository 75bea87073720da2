/*
 * Gives the interface tests a canvas built from markup, lookups by id and a simulated finger. Show
 * stores the loaded root in `canvas`, where Get, Named, Place and Tap look ids up, so a test has
 * to fill it first.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Widgets.h"
#include "support/EngineTest.h"

namespace engine::ui {

/// A screen on which a pixel is a canvas unit.
class UiTest : public test::EngineTest {
protected:
    UiTest() { Screen::SetSize(Canvas::REFERENCE_SIZE); }

    void Show(std::string_view widgets) { canvas = Load(fmt::format("<Canvas>{}</Canvas>", widgets)); }

    template <class T>
    T& Get(std::string_view id) {
        // The id must exist under `canvas` and carry a T, because the result is dereferenced
        // directly.
        return *canvas->Find(id)->Get<T>();
    }
    Object& Named(std::string_view id) { return *canvas->Find(id); }

    /// Left, bottom, width and height.
    std::array<int, 4> Place(std::string_view id) {
        // Changes made since the last step count too, so a test can measure without letting time
        // pass.
        LayOutNow();
        const Box box = Get<Rect>(id).ScreenBox();
        return {RoundToInt(box.min.x), RoundToInt(box.min.y), RoundToInt(box.Size().x), RoundToInt(box.Size().y)};
    }

    void Finger(TouchPhase phase, Vec2 position) {
        // Each phase gets a step of its own, so the engine handles it before the next one arrives.
        Input::FeedTouch(0, phase, position);
        Step();
    }
    // The finger moves in equal parts, one per step, then stays down for `rest` steps, which takes
    // the speed out of the release.
    void Drag(Vec2 from, Vec2 to, int steps = 10, int rest = 0) {
        Finger(TouchPhase::Began, from);
        for (int step = 1; step <= steps; ++step)
            Finger(TouchPhase::Moved, Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        Step(rest);
        Finger(TouchPhase::Ended, to);
    }
    // With no moves between, the finger goes down and up at the same point in two steps.
    void Tap(std::string_view id) { Drag(inspect::Centre(Named(id)), inspect::Centre(Named(id)), 0); }

    Ref<Object> canvas;
};

} // namespace engine::ui
