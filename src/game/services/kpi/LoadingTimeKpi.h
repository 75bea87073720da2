// PROVISIONAL
#pragma once

#include "game/Engine.h"

namespace game {

class LoadingTimeKpi : public Component {
public:
    void OnCompleteLoading() {}
};

} // namespace game
