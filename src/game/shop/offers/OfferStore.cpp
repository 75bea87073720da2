/*
 * Activates the store first and sets it up afterwards, so the flag, slider position and close
 * action apply to the screen that was just activated.
 */
#include "game/shop/offers/OfferStore.h"

#include "game/shop/screens/StoreScreen.h"
#include "game/ui/framework/ScreenFactory.h"

namespace game {

namespace {
constexpr int BUNDLES = 1;
}

Ref<StoreScreen> OpenStoreForOffer(Action onClose) {
    const Ref<StoreScreen> store = ScreenFactory::Instance()->Activate<StoreScreen>();
    store->isOfferAvailable = true;
    store->MoveSliderTo(BUNDLES);
    store->SetOnCloseAction(std::move(onClose));
    return store;
}

} // namespace game
