#pragma once

#include "game/Engine.h"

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
    static void PlayTransitionEffect(const std::vector<Ref<Object>>& rows);
    static void DestroyRows(std::vector<Ref<Object>>& rows);
};

} // namespace game
