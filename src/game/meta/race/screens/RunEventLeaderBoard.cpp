/*
 * Fetches the leaderboard when the tab opens and lists it by wins or by streak. One reply holds
 * both lists, so changing the order rebuilds the rows from the stored reply without asking the
 * server again. A separate row repeats the local player's entry, and the scroll position, read
 * every frame, decides whether it shows. Leaving the tab drops both the reply and the rows.
 */
#include "game/meta/race/screens/RunEventLeaderBoard.h"

#include "engine/ui/Scroll.h"
#include "engine/ui/Widgets.h"
#include "game/backend/modules/RunEventModule.h"
#include "game/backend/profile/UserDetail.h"
#include "game/backend/rest/AwaitReply.h"
#include "game/core/common/Log.h"
#include "game/ui/text/Counts.h"

namespace game {

REGISTER_COMPONENT(LeaderBoardRow);
REGISTER_COMPONENT(RunEventLeaderBoard);

namespace {

constexpr int FIRST_PINNED_RANK = 10;

bool IsLocalPlayer(const PlayerLeaderBoardInfo& info) {
    return info.user_id == UserDetail::Profile().userId;
}

} // namespace

void LeaderBoardRow::Bind(Binder& scene) {
    scene.Field("rank", rank);
    scene.Field("playerName", playerName);
    scene.Field("winRate", winRate);
    scene.Sibling(_bgImage);
    scene.RequiredValue("localPlayerBgColor", localPlayerBgColor);
}

void LeaderBoardRow::SetPlayerInfo(const PlayerLeaderBoardInfo& info) {
    // Kept as a copy, so the row can change between wins and streak later and still tell its rank.
    _playerLeaderBoardInfo = info;
    rank->SetText(fmt::format("#{}", info.rank));
    playerName->SetText(info.user_name);
    ShowWinCount();
    // Other rows keep the prefab's colour. Nothing resets it here, so a row must not be reused for
    // another player.
    if (IsLocalPlayer(info))
        _bgImage->SetColor(localPlayerBgColor);
}

void LeaderBoardRow::ShowWinCount() {
    winRate->SetText(CountText(_playerLeaderBoardInfo.win_count));
}

void LeaderBoardRow::ShowWinStreak() {
    winRate->SetText(CountText(_playerLeaderBoardInfo.streak_count));
}

// Compares the scroll position with the point where the row comes into view, on the scale of 100
// ranks with 8 visible. Rank 50 gives 50 / 92, about 0.54: pinned at the top (1), released from
// there down to the end (0). Ranks 1 to 9 are never pinned.
bool RunEventLeaderBoard::IsPinned(int rank, float position) {
    return rank >= FIRST_PINNED_RANK &&
           static_cast<float>(TotalRankShowing - rank) / (TotalRankShowing - TotalContentDisplaying) < position;
}

void RunEventLeaderBoard::Bind(Binder& scene) {
    EventChildScreen::Bind(scene);
    scene.Field("scroll", scroll);
    scene.Field("listParent", listParent);
    scene.Field("loadingParent", loadingParent);
    scene.Field("failedParent", failedParent);
    scene.Field("localPlayerLeaderboardInfo", localPlayerLeaderboardInfo);
    scene.Field("winRateText", winRateText);
    scene.RequiredValue("leaderBoardRowPrefab", leaderBoardRowPrefab);
    scene.RequiredValue("selected", selected);
    scene.RequiredValue("notSelected", notSelected);
    winCountBtn = engine::ui::BindClick(scene, "winCountBtn", {this, &RunEventLeaderBoard::ShowWinCount});
    winStreakBtn = engine::ui::BindClick(scene, "winStreakBtn", {this, &RunEventLeaderBoard::ShowWinStreak});
}

void RunEventLeaderBoard::Enable(Component& parentPanel) {
    EventChildScreen::Enable(parentPanel);
    // The heading is set directly, because `ShowList` does nothing until there is a reply.
    ShowHeading(LeaderboardType::WinCount);
    loadingParent->SetActive(true);
    failedParent->SetActive(false);
    // Listening starts before the request goes out, so even an immediate answer is caught.
    AwaitReply(RunEventModule::onLeaderboardSuccess, RunEventModule::onLeaderboardFailure,
               {this, &RunEventLeaderBoard::OnReply}, {this, &RunEventLeaderBoard::OnFailure});
    RunEventModule::RunEventLeaderboard();
}

void RunEventLeaderBoard::OnDisable() {
    _leaderBoardResponse.reset();
    ClearRows();
}

void RunEventLeaderBoard::OnReply(const RunEventLeaderBoardResponse& reply) {
    loadingParent->SetActive(false);
    // The answer may arrive after the tab was left; storing it then would bring back what
    // `OnDisable` cleared.
    if (!IsRunning())
        return;
    _leaderBoardResponse = reply;
    ShowWinCount();
}

void RunEventLeaderBoard::OnFailure(BadRequestType code) {
    Log::Print("[RunEventLeaderboard] ::: {}", static_cast<int>(code));
    loadingParent->SetActive(false);
    failedParent->SetActive(true);
}

void RunEventLeaderBoard::ShowHeading(LeaderboardType type) {
    const bool byWins = type == LeaderboardType::WinCount;
    winCountBtn->GetImage()->SetColor(byWins ? selected : notSelected);
    winStreakBtn->GetImage()->SetColor(byWins ? notSelected : selected);
    winRateText->SetKey(byWins ? "WIN_COUNT" : "WIN_STREAK");
}

void RunEventLeaderBoard::ShowList(LeaderboardType type) {
    if (!_leaderBoardResponse)
        return;
    ShowHeading(type);
    ClearRows();

    const bool byWins = type == LeaderboardType::WinCount;
    const auto fill = [byWins](LeaderBoardRow& row, const PlayerLeaderBoardInfo& entry) {
        // `SetPlayerInfo` writes the wins, so the streak has to replace them afterwards.
        row.SetPlayerInfo(entry);
        if (!byWins)
            row.ShowWinStreak();
    };
    auto& entries = byWins ? _leaderBoardResponse->win_count_leaderboard : _leaderBoardResponse->win_streak_leaderboard;
    for (int rank = 1; PlayerLeaderBoardInfo & entry : entries) {
        // Ranks come from the order of the list, starting at 1, and are written into the stored
        // reply. This precedes `fill`, since both rows copy the entry.
        entry.rank = rank++;
        fill(*leaderBoardRowPrefab.Instantiate(&*listParent).Get<LeaderBoardRow>(), entry);
        if (IsLocalPlayer(entry)) {
            fill(*localPlayerLeaderboardInfo, entry);
            isPlayerListed = true;
        }
    }
    // A new order starts at the top, where 1 is the upper end.
    scroll->SetVerticalPosition(1);
}

// The flag falls with the rows: a player may be in one list and not in the other, and a stale
// entry must not stay pinned.
void RunEventLeaderBoard::ClearRows() {
    isPlayerListed = false;
    if (listParent)
        listParent->DestroyChildren();
}

void RunEventLeaderBoard::OnUpdate() {
    OnScrollValChange(scroll->VerticalPosition());
}

void RunEventLeaderBoard::OnScrollValChange(float position) {
    localPlayerLeaderboardInfo->GetObject().SetActive(isPlayerListed &&
                                                      IsPinned(localPlayerLeaderboardInfo->Rank(), position));
}

} // namespace game
