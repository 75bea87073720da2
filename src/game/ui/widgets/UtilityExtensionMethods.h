#pragma once

#include "game/Engine.h"

namespace engine::ui {
class Text;
}

namespace game {

/// Label and animation helpers that many screens share. The animations run in game time.
class UtilityExtensionMethods {
public:
    /// `priceText` and its two siblings are the plain, the full and the offer price: see screens/parts/store-price.
    static void RenderPrice(engine::ui::Text& priceText, float discount, const std::string& iapPrice);
    static void ShowAvailableCoins(engine::ui::Text& coinText);
    /// The badge is the text's parent: with nothing to count it hides.
    static void ShowBadgeCount(engine::ui::Text& countText, int count);
    /// The shades at the two ends of a list, each shown while more of the list lies beyond it; 1 is the top.
    static void ShowScrollShades(float verticalPosition, Object& top, Object& bottom);

    static void PlayScaleUpAnim(Object& go);
    static void PlayScaleUpAnim(Object& go, float totalTime);
    static void PlayScaleUpAnim(Object& go, Vec3 toScale);
    static void PlayScaleDownAnim(Object& go);
    static void PlayHideAnim(Object& go, Action onComplete);
    /// From nothing, with a squash.
    static void PlayShowAnim(Object& go, Action onComplete);
};

} // namespace game
