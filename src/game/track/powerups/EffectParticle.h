#pragma once

#include "game/Engine.h"

namespace game {

/// One power-up's effect on the runner: all the particle effects on its object and below.
class EffectParticle : public Component {
public:
    /// Switched off, the particles in the air live out their time.
    void enable(bool emitting);
};

} // namespace game
