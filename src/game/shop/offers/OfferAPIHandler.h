#pragma once

#include "game/Engine.h"
#include "game/shop/offers/BaseOfferData.h"

namespace game {

/// Asks the backend, rather than remote configuration, for a sale.
class OfferAPIHandler : public Component {
public:
    static Ref<OfferAPIHandler> Instance() { return engine::FindSingleton<OfferAPIHandler>(); }

    /// `onSuccess` runs only when a sale is on; that then replaces the one in force.
    void GetActiveOffer(Callback<const BaseOfferData&> onSuccess);
    static double GetInEpochSeconds(engine::DateTime time) { return static_cast<double>(time.EpochSeconds()); }
    static Routine WaitForTimeOut(float seconds, Action callback);

private:
    void OnCreate() override;
};

} // namespace game
