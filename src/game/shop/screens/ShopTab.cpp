#include "game/shop/screens/ShopTab.h"

#include "engine/ui/Tweens.h"
#include "engine/ui/Widgets.h"

namespace game {

namespace {

constexpr float FADE_TIME = 0.4f;
constexpr float FADE_STAGGER = 0.1f;

} // namespace

void ShopTab::PlayTransitionEffect(const std::vector<Ref<Object>>& rows) {
    float delay = 0;
    for (const Ref<Object>& row : rows) {
        if (const auto group = row->Get<engine::ui::Group>()) {
            group->SetAlpha(0);
            engine::tween::Fade(*group, 1, FADE_TIME).SetDelay(delay).SetEase(engine::Ease::Linear);
        }
        delay += FADE_STAGGER;
    }
}

void ShopTab::DestroyRows(std::vector<Ref<Object>>& rows) {
    for (const Ref<Object>& row : std::exchange(rows, {}))
        if (row)
            row->Destroy();
}

} // namespace game
