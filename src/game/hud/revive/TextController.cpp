/*
 * Steps a label down once a frame, then shows the player's spendable total, holds it briefly and
 * calls back.
 */
#include "game/hud/revive/TextController.h"

#include "engine/base/Saturating.h"
#include "engine/ui/Widgets.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/flow/GameController.h"
#include "game/ui/text/Counts.h"

namespace game {

REGISTER_COMPONENT(TextController);

namespace {
constexpr int FRAMES_PER_UNIT = 40;
constexpr float HOLD_TIME = 0.5f;
} // namespace

void TextController::Bind(Binder& scene) {
    scene.Value("duration", duration);
}

void TextController::DecreaseCoin(int initialCount, int finalCount, Action isDone) {
    // An inactive object skips the count, but the caller still gets its callback.
    if (GetObject().IsActive())
        StartRoutine(CountDown(initialCount, finalCount, std::move(isDone)));
    else
        isDone();
}

Routine TextController::CountDown(int initialCount, int finalCount, Action isDone) {
    const auto text = GetComponent<engine::ui::Text>();
    const int frames = std::max(duration * FRAMES_PER_UNIT, 1);
    // From 1000 to 200 in 40 frames the step is 800 / 40 = 20. A difference of 10 would divide to
    // 0, so the step is raised to 1 to keep the loop moving.
    const int decreasePerFrame = std::max(std::abs(initialCount - finalCount) / frames, 1);
    for (int count = initialCount - decreasePerFrame; count >= finalCount; count -= decreasePerFrame) {
        text->SetText(CountText(count));
        co_await engine::NextFrame();
    }
    text->SetText(CountText(
        engine::SaturatingSum(UserDetail::Profile().coinCount, GameController::GetInstance()->run.currentCoins)));
    co_await engine::Seconds(HOLD_TIME);
    isDone();
}

} // namespace game
