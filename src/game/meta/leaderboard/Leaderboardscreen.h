#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "game/backend/models/LeaderboardModels.h"
#include "game/ui/framework/ScreenBase.h"

#include <map>

namespace engine::ui {
class Image;
class Scroll;
} // namespace engine::ui

namespace game {

class LeaderBoardPanel;
class LeaderboardItem;

/// The best scores of the world, of the player's friends and of the VIPs. It signs in and links accounts as these
/// need, also while it is closed.
class Leaderboardscreen : public ScreenBase {
public:
    enum class eLeaderboardType { global, friends, VIP };

    static constexpr int totalScrollViewCapacity = 10;

    /// The player is being switched to the profile's own game-services account.
    static inline Event<> onGoogleAccountConnect;

    /// Whether the player's row is still below the view; `position` is 1 at the top of the list.
    static bool IsPinned(int rank, int rowCount, float position);

    /// The screen appears once the global list has come, or has failed to.
    void Activate() override;
    void Deactivate() override;

    void OnDifferentLeaderBoardOptionCliked(eLeaderboardType type);
    void OnFacebookLeaderboardClick();
    void OnFacebookLeaderboardPlaySound() { OnFacebookLeaderboardClick(); }
    void OnScrollBarvValVhanged(float position);
    void ShowLeaderboardItemAnim();

    static float GetCellViewSize() { return 210; }
    Ref<LeaderBoardPanel> GetCellView(int dataIndex);

    // LeaderboardAccounts.cpp
    /// As a guest. `isDone` runs whatever the outcome.
    void LoginUser(Action isDone);
    static void SetLoginData(int userId, const std::string& accessToken);
    void LinkAccount(const std::string& googleId, const std::string& name);
    /// `isDone` runs once the social account is linked or refused; never for a profile without a Google account.
    void ForceLinkAccount(Action isDone);
    void GetServerData(Action isDone);
    static void ConnectToFacebook();

private:
    enum class Panel { List, NoInternet, Invite, SocialLogin, NoVIP };
    using Rows = std::vector<LeaderboardRow>;

    bool IsCreatedAtLoad() const override { return true; }
    void Bind(Binder& scene) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void SelectTab(eLeaderboardType type);
    void ShowPanel(Panel panel);
    void HideVIPOffer();
    void DrawRows(const Rows& rows);
    Routine ShowLeaderBoradListAnim();
    void OnGetVIPButtonClick();
    void OnAchievementButtonClick();
    void OngoogleLogin(const std::string& googleId, const std::string& name);

    // LeaderboardLists.cpp
    void Initialize();
    void WaitForFirstList();
    void FinishOpening();
    void WhenSignedIn(Action then);
    void OnGlobalLeaderboardShow();
    void OnVIPLeaderboardShow();
    void GetFacebookLeaderboard();
    void OnFriends(const std::string& ids, int count);
    void OnFriendsFailure(const FacebookleaderboardResponse& reply);
    void OnListReceived(eLeaderboardType type, Rows rows);
    void OnListFailed(eLeaderboardType type);
    /// False when the current tab's list has not come yet.
    bool ShowReceivedList();

    // LeaderboardAccounts.cpp
    void LinkGoogleAccount(const std::string& googleId, const std::string& name);
    void LoginWithGoogle(const std::string& googleId, const std::string& name);
    void OnFacebookConnect(bool success);

    /// In the order of `eLeaderboardType`, as are the spinners.
    std::vector<Ref<engine::ui::Image>> tabImages;
    std::vector<Ref<Object>> spinners;
    engine::ui::Sprite defaultSprite, selectedsprite;
    /// What dresses the screen up for the VIP tab.
    std::vector<Ref<Object>> vipLook;
    Ref<Object> _leaderboardPanel, _noInternetPanel, _fbInvitePanel, _fbLoginPanel, _noVIPPanel;
    Ref<Object> fbRewardPanel, FbNoRewardPanel;
    Ref<Object> vipOffer, middleBtnTransfrom, downBtnTransfrom;
    Ref<engine::ui::Scroll> scroll;
    engine::Template rowTemplate, leaderboardobject;
    Ref<Object> userDataField;
    Ref<LeaderboardItem> userDataItem;

    eLeaderboardType _currentLeaderboardType = eLeaderboardType::global;
    /// What has come since the screen was opened.
    std::map<eLeaderboardType, Rows> lists;
    /// Grows with the longest list; the first `totalFields` are in use.
    std::vector<Ref<LeaderboardItem>> allLeaderBoardItems;
    int totalFields = 0;
    /// 0 when the player is not in the list.
    int userRank = 0;
    RoutineHandle rowAnimation;
    bool isOpening = false;
    /// The friends' list is being fetched.
    bool _isCalled = false;
    bool isWaitingForSignInCallBack = false;
};

} // namespace game
