#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Rect.h"
#include "game/GameTest.h"

#include <array>
#include <ostream>

namespace test {

/// A language and a screen size to look at the game in.
struct Look {
    const char* language;
    int width, height;

    friend void PrintTo(const Look& look, std::ostream* out) {
        *out << look.language << '_' << look.width << 'x' << look.height;
    }
};

/// Both languages on the narrowest phone, a wider one and a taller one.
inline constexpr std::array EVERY_LOOK{Look{"english", 540, 960}, Look{"english", 720, 960}, Look{"english", 540, 1170},
                                       Look{"arabic", 540, 960},  Look{"arabic", 720, 960},  Look{"arabic", 540, 1170}};

/// A returning player's game in the language and at the size of the test's parameter, and where its widgets stand.
template <class Game = GameTest>
class LooksTest : public Game, public ::testing::WithParamInterface<Look> {
protected:
    LooksTest() {
        this->settings.screenSize = engine::Vec2(GetParam().width, GetParam().height);
        this->LaunchAsReturningPlayer();
        this->Play(fmt::format("language {}", GetParam().language));
    }

    static engine::ui::Box BoxOf(const engine::Object& widget) { return widget.Get<engine::ui::Rect>()->ScreenBox(); }
    /// Empty when no widget has that id.
    static engine::ui::Box BoxOf(std::string_view id) {
        const auto found = engine::ui::inspect::Find(id);
        return found.empty() ? engine::ui::Box{} : BoxOf(*found.front());
    }
    static bool Overlap(const engine::ui::Box& a, const engine::ui::Box& b) { return !a.Intersection(b).IsEmpty(); }
};

} // namespace test
