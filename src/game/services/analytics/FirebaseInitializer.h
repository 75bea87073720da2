#pragma once

#include "game/Engine.h"

namespace game {

/// Starts the analytics service and announces it on the bus. Remote configuration and push wait for that too.
class FirebaseInitializer : public Component {
public:
    static inline Global<bool> IsInitialized;

private:
    void OnStart() override;
    void OnChecked(bool available);
};

} // namespace game
