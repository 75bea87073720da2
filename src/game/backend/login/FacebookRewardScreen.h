#pragma once

#include "game/ui/framework/ScreenBase.h"

namespace game {

/// A thank-you for the first social login that closes by itself.
class FacebookRewardScreen : public ScreenBase {
public:
    void DeactivateScreen() { Deactivate(); }

private:
    void OnEnable() override { StartRoutine(CloseSoon()); }
    Routine CloseSoon();
};

} // namespace game
