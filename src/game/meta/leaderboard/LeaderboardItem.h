#pragma once

#include "engine/ui/Sprite.h"
#include "game/Engine.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace game {

/// One row of a leaderboard.
class LeaderboardItem : public Component {
public:
    void SetData(int rank, int vipType, const std::string& name, int score, bool hasDottedLines, bool isOwnRow);
    void Activate() { GetObject().SetActive(true); }
    void Deactivate() { GetObject().SetActive(false); }

private:
    void Bind(Binder& scene) override;

    Ref<engine::ui::Image> bgImg, vipBadge;
    /// Any row, the first three ranks, and the player's own row.
    std::vector<Color> bgImgColors;
    std::vector<engine::ui::Sprite> vipBadgeSprites;
    Ref<engine::ui::Text> rankText, nameText, scoreText;
    std::vector<Ref<Object>> medals;
    Ref<Object> dotedLines;
};

/// A row for a list that recycles its cells, with a button to the achievements.
class LeaderBoardPanel : public Component {
public:
    Ref<engine::ui::Text> userName, rank, score;
    Ref<Object> rankObject, highlight;

private:
    void Bind(Binder& scene) override;
    static void OnAchievementClick();
};

/// A ring that fills and empties, over and over, while a list is awaited.
class LeaderboardLoading : public Component {
private:
    void Bind(Binder& scene) override;
    void OnEnable() override;
    Routine Spin();

    Ref<engine::ui::Image> image;
};

class FabookLeaderBoardLoading : public LeaderboardLoading {};
class GlobalLeaderboardLoading : public LeaderboardLoading {};

} // namespace game
