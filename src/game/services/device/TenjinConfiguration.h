#pragma once

#include "game/Engine.h"

namespace game {

/// Connects to the install-attribution service at the start and on every return from the background.
class TenjinConfiguration : public Component {
public:
    static inline Global<bool> TrackEvent;

    static void TenjinConnect();

private:
    void OnStart() override { TenjinConnect(); }
    void OnApplicationPause(bool paused) override;
};

} // namespace game
