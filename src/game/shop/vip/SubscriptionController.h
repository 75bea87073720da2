#pragma once

#include "game/Engine.h"

namespace game {

/// Makes a VIP tier active once it has been bought.
class SubscriptionController : public Component {
public:
    static inline Event<> onSubscribedDiamondPack;
    /// For every tier; for Diamond, after the event above.
    static inline Event<> onSubscribedPackPurchased;

    static Ref<SubscriptionController> Instance() { return engine::FindSingleton<SubscriptionController>(); }

    /// A product that is no tier ends the player's VIP standing.
    void HandleSubscribedProduct(int productIndex, const Callback<bool>& subscriptionSuccess);
    static void InvokeDiamondSuccessEvent();

private:
    void OnCreate() override;
};

} // namespace game
