#pragma once

#include "game/Engine.h"

namespace engine::ui {
class Graphic;
}

namespace game {

/// Dims the images and texts of a reward that is out of reach.
class DailyRewardFadePanel : public Component {
public:
    void FadeOutItem(bool canFade) const;

protected:
    void Bind(Binder& scene) override;

    std::vector<Ref<engine::ui::Graphic>> faded;
};

/// The same for one day's card, with its two numbers.
class DailyRewardpanel : public DailyRewardFadePanel {
    void Bind(Binder& scene) override;
};

} // namespace game
