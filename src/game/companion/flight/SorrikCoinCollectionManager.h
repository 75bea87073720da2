#pragma once

#include "game/Engine.h"

namespace game {

/// Times the pauses between coin swoops. The first one waits for "SorrikFlyBack", which the game does not send.
class SorrikCoinCollectionManager : public Component {
public:
    static inline Event<Action /*onFlyBack*/> MoveForward;
    static inline Event<> MoveBack;

    bool isActive = false;

private:
    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnDisable() override;

    void Deactivate() { isActive = false; }
    void SorrikFlyBack();
    Routine SwoopAfterPause();
};

} // namespace game
