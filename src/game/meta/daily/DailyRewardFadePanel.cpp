#include "game/meta/daily/DailyRewardFadePanel.h"

#include "engine/ui/Widgets.h"

namespace game {

REGISTER_COMPONENT(DailyRewardFadePanel);
REGISTER_COMPONENT(DailyRewardpanel);

void DailyRewardFadePanel::Bind(Binder& scene) {
    scene.OptionalField("images", faded);
    scene.OptionalField("texts", faded);
}

void DailyRewardFadePanel::FadeOutItem(bool canFade) const {
    constexpr float FADED_ALPHA = 0.25f;
    for (const Ref<engine::ui::Graphic>& graphic : faded)
        graphic->SetColor({1, 1, 1, canFade ? FADED_ALPHA : 1});
}

void DailyRewardpanel::Bind(Binder& scene) {
    DailyRewardFadePanel::Bind(scene);
    scene.Field("rewardCountText", faded);
    scene.Field("dayCountText", faded);
}

} // namespace game
