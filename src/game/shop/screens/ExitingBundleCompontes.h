#pragma once

#include "game/Engine.h"

namespace engine::ui {
class Text;
}

namespace game {

/// The texts of one bundle's contents, on the bundle screen and in the store.
class ExitingBundleCompontes : public Component {
public:
    /// The rows are in the order of the products, and show what the player's tier gets.
    static void ShowAll(const std::vector<Ref<ExitingBundleCompontes>>& rows);

private:
    void Bind(Binder& scene) override;

    Ref<engine::ui::Text> coinCountText, xpCountText, headStartCountText;
};

} // namespace game
