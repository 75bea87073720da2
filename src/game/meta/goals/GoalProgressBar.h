#pragma once

#include "game/Engine.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace game {

class CountingGoal;

/// The bar and the "3/10" of a mission's or a challenge's row: screens/missions/progress.
class GoalProgressBar {
public:
    void Bind(Binder& scene);
    void Show(const CountingGoal& goal) const;

private:
    Ref<engine::ui::Image> progress;
    Ref<engine::ui::Text> progressCount;
};

} // namespace game
