// PROVISIONAL
#include "engine/scene/Binder.h"
#include "game/shop/screens/ShopTab.h"

namespace game {

class ShopCharacterScreen : public ShopTab {
    void Enable(ShopScreen&) override { GetObject().SetActive(true); }
    void Disable() override { GetObject().SetActive(false); }
};

REGISTER_COMPONENT(ShopCharacterScreen);

} // namespace game
