// PROVISIONAL
#pragma once

#include "game/Engine.h"

namespace game {

class SorrikController : public Component {
public:
    static Ref<SorrikController> GetInstance() { return engine::FindSingleton<SorrikController>(); }
};

} // namespace game
