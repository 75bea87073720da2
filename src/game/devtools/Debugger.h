// PROVISIONAL
#pragma once

#include "game/Engine.h"

namespace game {

class Debugger : public Component {
public:
    static Ref<Debugger> GetInstance() { return engine::FindSingleton<Debugger>(); }

    static void AddDebug(std::string /*name*/, Action /*action*/) {}
    void Init(float /*jumpDistance*/, float /*jumpHeight*/) {}
};

} // namespace game
