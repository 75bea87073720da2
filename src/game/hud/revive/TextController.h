#pragma once

#include "game/Engine.h"

namespace game {

/// Counts the label on its object down, and leaves it showing all the coins that the player can spend.
class TextController : public Component {
public:
    void DecreaseCoin(int initialCount, int finalCount, Action isDone);

private:
    void Bind(Binder& scene) override;
    Routine CountDown(int initialCount, int finalCount, Action isDone);

    /// In units of 40 frames.
    int duration = 1;
};

} // namespace game
