#pragma once

#include "game/Engine.h"
#include "game/core/flow/GameState.h"

namespace game {

/// Times how long a view of the city map has been shown during play.
class ChangeThemeViewController : public Component {
public:
    void startAnimationsEnd();
    void endAnimationsEnd();

    bool active = false;
    float timeSinceShowing = 0;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void HandleGameControllerOnGameStateChanged(GameState from, GameState to);
};

} // namespace game
