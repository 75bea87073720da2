/*
 * Keeps a countdown whose every advance repaints the ring and its number, and lets a standalone
 * ring open the game-over screen when it runs out.
 */
#include "game/hud/revive/TimeRing.h"

#include "engine/ui/Widgets.h"
#include "game/hud/run/UIHandler.h"
#include "game/ui/text/Counts.h"

#include <cmath>

namespace game {

REGISTER_COMPONENT(RadialProgress);

void TimeRing::Bind(Binder& scene) {
    scene.Value("reviveTime", reviveTime);
    scene.Field("reviveTimerProgress", reviveTimerProgress);
    scene.Field("reviveTimerText", reviveTimerText);
}

void TimeRing::Restart() {
    time = 0;
    Advance(0);
}

void TimeRing::Advance(float seconds) {
    time += seconds;
    // Time past the end counts as zero left. With 3.2 of 5 seconds left, the ring is 0.64 full and
    // reads 4.
    const float left = std::max(reviveTime - time, 0.0f);
    reviveTimerProgress->SetFillAmount(left / reviveTime);
    reviveTimerText->SetText(CountText(static_cast<int>(std::ceil(left))));
}

void RadialProgress::OnUpdate() {
    if (ring.IsOver())
        return;
    ring.Advance(Time::Delta());
    if (ring.IsOver())
        UIHandler::Instance()->ActivateGameOverScreen(false);
}

} // namespace game
