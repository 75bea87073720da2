#pragma once

#include "engine/scene/Template.h"
#include "game/Engine.h"

namespace engine::ui {
class Text;
}

namespace game {

/// One row of a leaderboard on the result screen, which shows none at present.
class ResultScreenLBpanel : public Component {
public:
    static constexpr float CELL_VIEW_SIZE = 170;

    /// A new row at the end of `list`, named after its place. Throws when the template is not such a row.
    static ResultScreenLBpanel& GetCellView(const engine::Template& leaderboardobject, Object& list, int dataIndex);

    Ref<engine::ui::Text> userName, userRank, score;
    Ref<Object> highlightBG;

private:
    void Bind(Binder& scene) override;
};

} // namespace game
