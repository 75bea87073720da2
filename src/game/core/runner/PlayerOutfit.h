/*
 * Numbers the outfits from 1 to 5, leaving 0 unnamed.
 */
#pragma once

namespace game {

struct PlayerOutfit {
    enum class OutfitType { Outfit_1 = 1, outfit_2, outfit_3, Outfit_4, Outfit_5 };
};

} // namespace game
