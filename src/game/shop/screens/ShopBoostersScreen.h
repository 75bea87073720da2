#pragma once

#include "engine/scene/Template.h"
#include "game/shop/screens/ShopTab.h"

namespace game {

/// The shop's upgrades: one card for each of the Sorrik's attributes.
class ShopBoostersScreen : public ShopTab {
public:
    void Enable(ShopScreen& parent) override;
    void Disable() override;

    /// Every card refreshes on this.
    Event<> OnPeerUpgrade;

private:
    void Bind(Binder& scene) override;
    void RefreshCards() { OnPeerUpgrade.Raise(); }

    Ref<Object> contentRoot;
    engine::Template boosterPrefab;
    std::vector<Ref<Object>> boosters;
};

} // namespace game
