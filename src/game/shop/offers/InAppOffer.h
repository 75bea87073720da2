// PROVISIONAL
#pragma once

#include "game/Engine.h"

namespace game {

class InAppOffer : public Component {
public:
    static Ref<InAppOffer> Instance() { return engine::FindSingleton<InAppOffer>(); }
    bool isGameStarted = false;
};

} // namespace game
