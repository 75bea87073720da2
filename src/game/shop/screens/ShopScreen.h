// PROVISIONAL
#pragma once

#include "game/ui/framework/ScreenBase.h"

namespace game {

class ShopBoostersScreen;
class ShopOffersScreen;

enum class OfferSection { CoinPack, CarpetPack, FeatherPack };

class ShopScreen : public ScreenBase {
public:
    template <class Tab>
    void Show() {}
    template <class Tab>
    void ActivateAndShow(OfferSection) {}
    void CallOnClose(Action) {}
};

} // namespace game
