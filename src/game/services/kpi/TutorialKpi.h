// PROVISIONAL
#pragma once

#include "game/Engine.h"

namespace game {

class TutorialKpi : public Component {
public:
    void OnTutorialStep(int /*step*/) {}
};

} // namespace game
