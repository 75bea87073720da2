#pragma once

#include "engine/base/Math.h"
#include "game/ui/text/Counts.h"

#include <fmt/format.h>

#include <string>

namespace game {

/// How a coin or feather price reads: white when the player has enough, red when short. The red is a light one, so
/// that it stands out from the dark outline of the price labels as well as the white does, on any button.
struct PriceColors {
    static constexpr engine::Color AFFORDABLE{1, 1, 1, 1};
    static constexpr engine::Color SHORTFALL{1, 0.4f, 0.4f, 1};
    /// The price labels' outline, the ink of the theme's light texts: a red price reads against it on any button.
    static constexpr engine::Color OUTLINE{0.17f, 0.11f, 0.2f, 1};
    /// For prices inside a rich text.
    static constexpr char AFFORDABLE_TAG[] = "#ffffff";
    static constexpr char SHORTFALL_TAG[] = "#ff6666";

    static engine::Color For(bool isAffordable) { return isAffordable ? AFFORDABLE : SHORTFALL; }
    /// The price as a rich text, in the colour that `owned` earns it.
    static std::string Text(int price, int owned) {
        return fmt::format("<color={}>{}</color>", owned >= price ? AFFORDABLE_TAG : SHORTFALL_TAG, CountText(price));
    }
};

} // namespace game
