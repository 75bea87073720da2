// PROVISIONAL
#pragma once

#include "game/Engine.h"

namespace game {

class SorrikController : public Component {
public:
    static Ref<SorrikController> GetInstance() { return engine::FindSingleton<SorrikController>(); }
    static inline Event<Vec3> OnSetSorrikPosition;
};

} // namespace game
