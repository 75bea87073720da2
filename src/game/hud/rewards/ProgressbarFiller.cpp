#include "game/hud/rewards/ProgressbarFiller.h"

#include "engine/ui/Widgets.h"
#include "game/ui/text/Counts.h"

namespace game {

REGISTER_COMPONENT(ProgressbarFiller);

namespace {
constexpr float STEP_COUNT = 50;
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
    const float progresValue = (maxValue - currentProgress) / STEP_COUNT;
    do {
        currentProgress += progresValue;
        progressFillImage->SetFillAmount(currentProgress / maxValue);
        textProgress->SetText(
            fmt::format("{}/{}", CountText(static_cast<int>(currentProgress)), CountText(static_cast<int>(maxValue))));
        co_await engine::NextFrame();
    } while (currentProgress < maxValue);
    isDone();
}

} // namespace game
