// PROVISIONAL
#pragma once

#include "game/ui/framework/ScreenBase.h"

namespace game {

class SorrikCoinCollectTutorial : public ScreenBase {
public:
    void SetOnCloseCallback(Action onClose) { onClose(); }
};

} // namespace game
