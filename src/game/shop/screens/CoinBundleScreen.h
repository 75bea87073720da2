// PROVISIONAL
#pragma once

#include "game/ui/framework/ScreenBase.h"

namespace game {

class CoinBundleScreen : public ScreenBase {
public:
    void PurchaseRequiredCoins(int /*coinsNeeded*/, Action onComplete) { onComplete(); }
};

} // namespace game
