/*
 * Builds leaderboard rows by copying a template under a list object, and ties each row's texts and
 * highlight to named scene fields.
 */
#include "game/hud/result/ResultScreenLBpanel.h"

#include "engine/ui/Widgets.h"

namespace game {

REGISTER_COMPONENT(ResultScreenLBpanel);

void ResultScreenLBpanel::Bind(Binder& scene) {
    scene.Field("userName", userName);
    scene.Field("userRank", userRank);
    scene.Field("score", score);
    scene.Field("highlightBG", highlightBG);
}

ResultScreenLBpanel& ResultScreenLBpanel::GetCellView(const engine::Template& leaderboardobject, Object& list,
                                                      int dataIndex) {
    Object& cell = leaderboardobject.Instantiate(&list);
    cell.SetName(std::to_string(dataIndex));
    // The height is set here for each row, whatever the template's own is.
    cell.Get<engine::ui::Rect>()->SetHeight(CELL_VIEW_SIZE);
    return *cell.Get<ResultScreenLBpanel>();
}

} // namespace game
