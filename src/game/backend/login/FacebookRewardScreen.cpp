/*
 * Closes the screen 5 real seconds after OnEnable has started the CloseSoon routine.
 */
#include "game/backend/login/FacebookRewardScreen.h"

#include "engine/scene/Binder.h"

namespace game {

REGISTER_COMPONENT(FacebookRewardScreen);

namespace {
constexpr float SHOW_SECONDS = 5;
}

Routine FacebookRewardScreen::CloseSoon() {
    co_await engine::RealSeconds(SHOW_SECONDS);
    DeactivateScreen();
}

} // namespace game
