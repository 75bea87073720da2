#pragma once

#include "game/Engine.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace game {

/// Fills a bar to its end in about fifty frames, while its label counts along.
class ProgressbarFiller : public Component {
public:
    void SetFillData(int minval, int maxVal, Action isDone);

private:
    void Bind(Binder& scene) override;
    Routine Fill(float currentProgress, float maxValue, Action isDone);

    Ref<engine::ui::Image> progressFillImage;
    Ref<engine::ui::Text> textProgress;
};

} // namespace game
