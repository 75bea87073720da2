// PROVISIONAL
#pragma once

#include "game/Engine.h"

namespace game {

class Debugger : public Component {
public:
    static Ref<Debugger> GetInstance() { return engine::FindSingleton<Debugger>(); }

    void Init(float /*jumpDistance*/, float /*jumpHeight*/) {}
};

} // namespace game
