// PROVISIONAL
#pragma once

#include "game/Engine.h"

namespace game {

class PurchaseScript : public Component {
public:
    static Ref<PurchaseScript> Instance() { return engine::FindSingleton<PurchaseScript>(); }

    /// Empty until the store has initialised.
    std::string GetLocalisedAmount(int /*index*/) const { return {}; }
    static void RestorePurchases(Callback<bool> done) { done(false); }
};

} // namespace game
