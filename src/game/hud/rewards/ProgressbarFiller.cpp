#include "game/hud/rewards/ProgressbarFiller.h"

#include "engine/ui/Widgets.h"
#include "game/ui/text/Counts.h"

namespace game {

REGISTER_COMPONENT(ProgressbarFiller);

namespace {
constexpr int STEP_COUNT = 50;
}

void ProgressbarFiller::Bind(Binder& scene) {
    scene.Field("progressFillImage", progressFillImage);
    scene.Field("textProgress", textProgress);
}

void ProgressbarFiller::SetFillData(int minval, int maxVal, Action isDone) {
    StopAllRoutines();
    StartRoutine(Fill(minval, maxVal, std::move(isDone)));
}

Routine ProgressbarFiller::Fill(float currentProgress, float maxValue, Action isDone) {
    // Counted in whole steps, so that the last one lands on the end: added up, the steps' fractions could pass it.
    const int steps = currentProgress < maxValue ? STEP_COUNT : 1;
    const float start = currentProgress;
    for (int step = 1; step <= steps; ++step) {
        const float shown = step == steps ? maxValue : std::lerp(start, maxValue, static_cast<float>(step) / steps);
        progressFillImage->SetFillAmount(shown / maxValue);
        textProgress->SetText(ProgressText(static_cast<int>(shown), static_cast<int>(maxValue)));
        co_await engine::NextFrame();
    }
    isDone();
}

} // namespace game
