#pragma once

#include "game/Engine.h"

namespace engine {
class Tween;
}

namespace engine::ui {
class Scroll;
}

namespace game {

class ShopScreen;

/// One of the shop's three pages.
class ShopTab : public Component {
public:
    virtual void Enable(ShopScreen& parent) = 0;
    /// Hides the tab and releases what `Enable` built.
    virtual void Disable() = 0;

protected:
    /// Fades in, one after another, the rows that have a `Group`.
    void PlayTransitionEffect(const std::vector<Ref<Object>>& rows) { PlayTransitionEffect(rows, 0); }
    /// The same from the first row that `view` shows, so that a list opened further down does not wait on the rows
    /// above it, which are there at once. It takes over from a fade still under way.
    void PlayTransitionEffect(const std::vector<Ref<Object>>& rows, const engine::ui::Scroll& view);
    static void DestroyRows(std::vector<Ref<Object>>& rows);

private:
    void PlayTransitionEffect(const std::vector<Ref<Object>>& rows, std::size_t first);

    std::vector<Ref<engine::Tween>> fades;
};

} // namespace game
