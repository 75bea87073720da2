/*
 * Gives the shop's tabs a staggered fade-in for their rows and a common way to destroy them. The
 * running fades are kept, so a new effect can cancel them before it sets the rows' alpha.
 */
#include "game/shop/screens/ShopTab.h"

#include "engine/ui/Scroll.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/Widgets.h"

namespace game {

namespace {

constexpr float FADE_TIME = 0.4f;
constexpr float FADE_STAGGER = 0.1f;

} // namespace

void ShopTab::PlayTransitionEffect(const std::vector<Ref<Object>>& rows, const engine::ui::Scroll& view) {
    const auto shown = std::ranges::find_if(rows, [&](const Ref<Object>& row) {
        const auto rect = row->Get<engine::ui::Rect>();
        return rect && view.Shows(*rect);
    });
    // With no row in view, all of them fade from the first.
    PlayTransitionEffect(rows, shown == rows.end() ? 0 : static_cast<std::size_t>(shown - rows.begin()));
}

void ShopTab::PlayTransitionEffect(const std::vector<Ref<Object>>& rows, std::size_t first) {
    for (const Ref<engine::Tween>& fade : std::exchange(fades, {}))
        if (fade)
            fade->Cancel();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const auto group = rows[index]->Get<engine::ui::Group>();
        if (!group)
            continue;
        if (index < first) {
            // An earlier, cancelled fade may have left this row transparent.
            group->SetAlpha(1);
            continue;
        }
        group->SetAlpha(0);
        // With first at 3, row 3 starts at once and row 5 after 0.2 seconds. A row without a Group
        // still takes up its place in the stagger.
        const float delay = static_cast<float>(index - first) * FADE_STAGGER;
        fades.emplace_back(&engine::tween::Fade(*group, 1, FADE_TIME).SetDelay(delay).SetEase(engine::Ease::Linear));
    }
}

void ShopTab::DestroyRows(std::vector<Ref<Object>>& rows) {
    for (const Ref<Object>& row : std::exchange(rows, {}))
        if (row)
            row->Destroy();
}

} // namespace game
