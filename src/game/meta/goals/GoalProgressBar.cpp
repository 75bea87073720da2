/*
 * Shows a goal's progress as a text and a filled bar.
 */
#include "game/meta/goals/GoalProgressBar.h"

#include "engine/ui/Widgets.h"
#include "game/meta/goals/CountingGoal.h"
#include "game/ui/text/Counts.h"

namespace game {

void GoalProgressBar::Bind(Binder& scene) {
    scene.Field("progress", progress);
    scene.Field("progressCount", progressCount);
}

void GoalProgressBar::Show(const CountingGoal& goal) const {
    const int total = goal.TotalCount();
    progressCount->SetText(ProgressText(goal.CurrentCount(), total));
    // The casts keep this from being an integer division, in which 3 of 10 would fill 0 instead of
    // 0.3.
    progress->SetFillAmount(static_cast<float>(goal.CurrentCount()) / static_cast<float>(total));
}

} // namespace game
