#pragma once

#include "game/Engine.h"

namespace engine::ui {
class Text;
}

namespace game {

class ShopScreen;

/// The shop's bar of coins, feathers and carpets.
class ShopTopPanel : public Component {
public:
    void Initialize(ShopScreen& parent);
    void DeInitialize();
    void UpdateItems();

private:
    void Bind(Binder& scene) override;
    void ShowOffers();

    Ref<engine::ui::Text> carpetCount, featherCount, coinCount;
    Ref<ShopScreen> parentObject;
};

} // namespace game
