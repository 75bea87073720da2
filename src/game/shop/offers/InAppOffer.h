// PROVISIONAL
#pragma once

#include "game/Engine.h"
#include "game/shop/offers/BaseOfferData.h"

namespace game {

class InAppOffer : public Component {
public:
    static Ref<InAppOffer> Instance() { return engine::FindSingleton<InAppOffer>(); }
    std::optional<IapDiscountOfferData> masterOfferData;
    bool isGameStarted = false;
};

} // namespace game
