// Fetching the leaderboard's three lists.

#include "game/backend/login/FacebookLogin.h"
#include "game/backend/modules/LeaderBoardModule.h"
#include "game/backend/modules/UserDetailsModule.h"
#include "game/backend/profile/UserDetail.h"
#include "game/backend/rest/AwaitReply.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/common/GameVariables.h"
#include "game/core/common/Log.h"
#include "game/meta/leaderboard/Leaderboardscreen.h"
#include "game/ui/popups/InternetConnection.h"
#include "game/ui/popups/LoadingScreen.h"

namespace game {

namespace {

constexpr int GLOBAL_ROWS = 50;
constexpr int VIP_ROWS = 100;

// Turns each list's own row type into the common one, so Row must convert to LeaderboardRow.
template <class Row>
std::vector<LeaderboardRow> Plain(const std::vector<Row>& rows) {
    return {rows.begin(), rows.end()};
}

} // namespace

// Runs at the end of Activate. Offline it reports a failed global list at once, which still ends
// the opening, with the no-internet panel.
void Leaderboardscreen::Initialize() {
    Log::Print("Checking for Leaderbaord Data");
    AudioManager::PlayButtonSound();
    if (!InternetConnection::IsAvailable())
        return OnListFailed(eLeaderboardType::global);
    // The server should rank the latest high score.
    const UserDetailsModule::Handler fetch{this, [this](const UserdetailResponse&) { OnGlobalLeaderboardShow(); }};
    // The same handler is passed twice, so the list is fetched whichever way the upload ends.
    WhenSignedIn({this, [fetch] { UserDetailsModule::UploadUserData(fetch, fetch); }});
}

// A user id of 0 means nobody is signed in yet. LoginUser runs its callback even after a failed
// login, so `then` must not assume a valid id; with an id already set it runs before this returns.
void Leaderboardscreen::WhenSignedIn(Action then) {
    if (GameVariables::UserId == 0)
        LoginUser(std::move(then));
    else
        then();
}

// Reached from the first upload and from the tab button. FinishOpening does nothing when no
// opening is pending, so both paths can share it.
void Leaderboardscreen::OnGlobalLeaderboardShow() {
    if (ShowReceivedList())
        return FinishOpening();
    if (!InternetConnection::IsAvailable())
        return OnListFailed(eLeaderboardType::global);

    const auto onSuccess = [this](const LeaderBoardResponse& reply) {
        OnListReceived(eLeaderboardType::global, Plain(reply.global_leaderboard));
    };
    const auto onFailure = [this](const LeaderBoardResponse& reply) {
        Log::PrintError("GetGlobalLeaderboard failed : {}", reply.infoMessage);
        OnListFailed(eLeaderboardType::global);
    };
    // The handlers are captured by copy because sign-in may end after this method has returned.
    // They are registered before the request goes out, so that its reply finds them.
    WhenSignedIn({this, [=, this] {
                      AwaitReply(LeaderBoardModule::onGlobalLeaderboardSuccess,
                                 LeaderBoardModule::onGlobalLeaderboardFailure, {this, onSuccess}, {this, onFailure});
                      LeaderBoardModule::GetGlobalLeaderboard(GLOBAL_ROWS);
                  }});
}

void Leaderboardscreen::OnVIPLeaderboardShow() {
    if (!InternetConnection::IsAvailable())
        return ShowPanel(Panel::NoInternet);
    if (ShowReceivedList())
        return;
    // The offer appears at once, but the fetch goes on: when the list comes, ShowPanel puts it on
    // screen and keeps the offer for a player who is not a VIP.
    if (!UserDetail::Profile().is_vip_user)
        ShowPanel(Panel::NoVIP);

    const auto onSuccess = [this](const VIPLeaderboardResponse& reply) {
        Log::Print("OnVIPLeaderboardShow success1 : ");
        Rows rows = Plain(reply.vip_leaderboard);
        // Rows without a VIP type are dropped, but the rest keep the rank they came with, so the
        // ranks shown may have gaps.
        std::erase_if(rows, [](const LeaderboardRow& row) { return row.vip_type == 0; });
        OnListReceived(eLeaderboardType::VIP, std::move(rows));
    };
    const auto onFailure = [this](const VIPLeaderboardResponse& reply) {
        Log::PrintError("OnVIPLeaderboardShow failed1 : {}", reply.infoMessage);
        OnListFailed(eLeaderboardType::VIP);
    };
    WhenSignedIn({this, [=, this] {
                      AwaitReply(LeaderBoardModule::onVipLeaderboardSuccess, LeaderBoardModule::onVipLeaderboardFailure,
                                 {this, onSuccess}, {this, onFailure});
                      LeaderBoardModule::GetVIPLeaderboard(VIP_ROWS);
                  }});
}

void Leaderboardscreen::OnFacebookLeaderboardClick() {
    // Ignores repeated taps during a fetch, and the menu and game events that arrive while the
    // screen is closed.
    if (_isCalled || !IsActive())
        return;
    SelectTab(eLeaderboardType::friends);
    GetFacebookLeaderboard();
}

void Leaderboardscreen::GetFacebookLeaderboard() {
    if (ShowReceivedList())
        return;
    if (!InternetConnection::IsAvailable())
        return ShowPanel(Panel::NoInternet);
    if (!FacebookLogin::IsUserloggedIn())
        return ShowPanel(Panel::SocialLogin);

    // Blocks a second fetch until ShowPanel, another tab or the next enable clears it.
    _isCalled = true;
    LoadingScreen::Show();
    ForceLinkAccount({this, [this] {
                          FacebookLogin::GetInstance()->GetFbFriends({this, &Leaderboardscreen::OnFriends});
                      }});
}

void Leaderboardscreen::OnFriends(const std::string& ids, int count) {
    // An empty list is stored as received, which leads to the invite panel rather than to a
    // request.
    if (count <= 0)
        return OnListReceived(eLeaderboardType::friends, {});
    const auto onSuccess = [this](const FacebookleaderboardResponse& reply) {
        OnListReceived(eLeaderboardType::friends, Plain(reply.facebook_leaderboard));
    };
    AwaitReply(LeaderBoardModule::onFbLeaderboardSuccess, LeaderBoardModule::onFbLeaderboardFailure, {this, onSuccess},
               {this, &Leaderboardscreen::OnFriendsFailure});
    // One row more than there are friends leaves room for the player: 7 friends ask for 8 rows.
    LeaderBoardModule::GetFacebookLeaderboard(count + 1, ids);
}

void Leaderboardscreen::OnFriendsFailure(const FacebookleaderboardResponse& reply) {
    Log::Print("{}", reply.infoMessage);
    if (!reply.Is(BadRequestType::FbNotConnected))
        return OnListFailed(eLeaderboardType::friends);
    // The server does not know the social account as connected, so the local session is ended too
    // and the login panel offered, if the tab is still open.
    FacebookLogin::GetInstance()->FBLogout();
    if (_currentLeaderboardType == eLeaderboardType::friends)
        ShowPanel(Panel::SocialLogin);
}

// A late reply for another tab is kept but not drawn; it shows when the player returns to that
// tab.
void Leaderboardscreen::OnListReceived(eLeaderboardType type, Rows rows) {
    lists[type] = std::move(rows);
    if (type == _currentLeaderboardType)
        ShowReceivedList();
    FinishOpening();
}

// Nothing is stored, so choosing the tab again sends a new request.
void Leaderboardscreen::OnListFailed(eLeaderboardType type) {
    if (type == _currentLeaderboardType)
        ShowPanel(Panel::NoInternet);
    FinishOpening();
}

bool Leaderboardscreen::ShowReceivedList() {
    // Uses find because operator[] would add an empty list, which would then count as received.
    const auto found = lists.find(_currentLeaderboardType);
    if (found == lists.end())
        return false;
    // One row is taken to be the player alone, so a friends list of 1 gives the invite panel and
    // one of 2 is drawn. A VIP list is drawn at any length.
    const bool isAlone = _currentLeaderboardType != eLeaderboardType::VIP && found->second.size() <= 1;
    // Must come before ShowPanel, which places the VIP offer by the number of rows drawn.
    DrawRows(isAlone ? Rows() : found->second);
    ShowPanel(isAlone ? Panel::Invite : Panel::List);
    return true;
}

} // namespace game
