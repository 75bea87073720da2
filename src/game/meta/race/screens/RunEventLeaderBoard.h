#pragma once

#include "engine/scene/Template.h"
#include "game/backend/models/RunEventModels.h"
#include "game/meta/events/EventPopUp.h"

namespace engine::ui {
class Button;
class Image;
class Scroll;
class Text;
} // namespace engine::ui

namespace game {

class LeaderBoardRow : public Component {
public:
    void SetPlayerInfo(const PlayerLeaderBoardInfo& info);
    void ShowWinCount();
    void ShowWinStreak();
    int Rank() const { return _playerLeaderBoardInfo.rank; }

private:
    void Bind(Binder& scene) override;

    Ref<engine::ui::Text> rank, playerName, winRate;
    Ref<engine::ui::Image> _bgImage;
    Color localPlayerBgColor;
    PlayerLeaderBoardInfo _playerLeaderBoardInfo;
};

/// The race panel's second tab: the racers by wins or by streak, with the player's row pinned while out of view.
class RunEventLeaderBoard : public EventChildScreen {
public:
    enum class LeaderboardType { Streak, WinCount };

    static constexpr int TotalRankShowing = 100;
    static constexpr int TotalContentDisplaying = 8;

    /// `position` is 1 at the top of the list.
    static bool IsPinned(int rank, float position);

    void Enable(Component& parentPanel) override;

    // Nothing before the server has answered.
    void ShowWinCount() { ShowList(LeaderboardType::WinCount); }
    void ShowWinStreak() { ShowList(LeaderboardType::Streak); }
    void OnScrollValChange(float position);

private:
    void Bind(Binder& scene) override;
    void OnUpdate() override;
    void OnDisable() override;

    void OnReply(const RunEventLeaderBoardResponse& reply);
    void OnFailure(BadRequestType code);
    void ShowHeading(LeaderboardType type);
    void ShowList(LeaderboardType type);
    void ClearRows();

    Ref<engine::ui::Scroll> scroll;
    Ref<Object> listParent, loadingParent, failedParent;
    engine::Template leaderBoardRowPrefab;
    Ref<LeaderBoardRow> localPlayerLeaderboardInfo;
    Ref<engine::ui::Text> winRateText;
    Ref<engine::ui::Button> winCountBtn, winStreakBtn;
    Color selected, notSelected;

    std::optional<RunEventLeaderBoardResponse> _leaderBoardResponse;
    bool isPlayerListed = false;
};

} // namespace game
