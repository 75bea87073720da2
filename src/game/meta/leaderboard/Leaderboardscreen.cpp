/*
 * Runs the leaderboard screen: its tabs, panels, rows and the player's pinned row. Activate only
 * starts the work; the screen itself appears in FinishOpening, once the first list has come or
 * failed. Choosing a tab clears the view and starts its spinner, then a stored or fetched list
 * goes through DrawRows and ShowPanel. DrawRows sets `totalFields` and `userRank`, on which the
 * row animation, the offer's place and the pinned row all depend. Replies can arrive after the
 * player has moved on, so `isOpening` and `_currentLeaderboardType` decide whether they still
 * affect the view.
 */
#include "game/meta/leaderboard/Leaderboardscreen.h"

#include "engine/time/Delay.h"
#include "engine/ui/Scroll.h"
#include "engine/ui/Widgets.h"
#include "game/backend/login/GooglePlayServices.h"
#include "game/backend/login/UserLogin.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/common/GameVariables.h"
#include "game/core/flow/GameController.h"
#include "game/hud/result/ShareScore.h"
#include "game/meta/achievements/AchievementManager.h"
#include "game/meta/leaderboard/LeaderboardItem.h"
#include "game/shop/screens/ShopScreen.h"
#include "game/shop/screens/StoreScreen.h"
#include "game/shop/vip/SubscriptionController.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/home/MainMenuScreen.h"
#include "game/ui/popups/LoadingScreen.h"
#include "game/ui/widgets/SafeAreaBG.h"

namespace game {

REGISTER_COMPONENT(Leaderboardscreen);

namespace {

constexpr float FIRST_ROW_DELAY = 0.6f;
constexpr float NEXT_ROW_DELAY = 0.05f;
// A share of the threshold, not of the whole list.
constexpr float PIN_TOLERANCE = 0.1f;
/// Time for the shop to open under the VIP tiers.
constexpr float VIP_TIERS_DELAY = 0.6f;

} // namespace

void Leaderboardscreen::Bind(Binder& scene) {
    using engine::ui::BindClick;
    ScreenBase::Bind(scene);
    scene.RequiredValue("defaultSprite", defaultSprite);
    scene.RequiredValue("selectedsprite", selectedsprite);
    scene.RequiredValue("rowTemplate", rowTemplate);
    scene.RequiredValue("leaderboardobject", leaderboardobject);
    scene.Field("spinners", spinners);
    scene.Field("vipLook", vipLook);
    scene.Field("listPanel", _leaderboardPanel);
    scene.Field("noInternetPanel", _noInternetPanel);
    scene.Field("fbInvitePanel", _fbInvitePanel);
    scene.Field("fbLoginPanel", _fbLoginPanel);
    scene.Field("noVIPPanel", _noVIPPanel);
    scene.Field("fbRewardPanel", fbRewardPanel);
    scene.Field("FbNoRewardPanel", FbNoRewardPanel);
    scene.Field("vipOffer", vipOffer);
    scene.Field("middleBtnTransfrom", middleBtnTransfrom);
    scene.Field("downBtnTransfrom", downBtnTransfrom);
    scene.Field("scroll", scroll);
    scene.Field("userDataField", userDataField);
    scene.Field("userDataItem", userDataItem);

    // The ids must stay in the order of eLeaderboardType, since the index is cast to a tab and
    // also gives the image its place in `tabImages`.
    for (int index = 0; const char* id : {"globalBtn", "friendsBtn", "vipBtn"}) {
        const auto type = static_cast<eLeaderboardType>(index++);
        const Action select{this, [this, type] { OnDifferentLeaderBoardOptionCliked(type); }};
        tabImages.push_back(BindClick(scene, id, select)->GetImage());
    }
    BindClick(scene, "shareBtn", &ShareScore);
    BindClick(scene, "inviteBtn", &ShareScore);
    BindClick(scene, "fbLoginBtn", &ConnectToFacebook);
    BindClick(scene, "fbLoginBtn_2", &ConnectToFacebook);
    BindClick(scene, "getVIPBtn", {this, &Leaderboardscreen::OnGetVIPButtonClick});
    BindClick(scene, "achievementBtn", {this, &Leaderboardscreen::OnAchievementButtonClick});
}

// These are added at creation rather than on enable, so that logins are handled while the screen
// is closed too.
void Leaderboardscreen::OnCreate() {
    MainMenuScreen::leaderBoardShow.Add({this, &Leaderboardscreen::OnFacebookLeaderboardClick});
    GameController::leaderBoardShow.Add({this, &Leaderboardscreen::OnFacebookLeaderboardClick});
    UserLogin::onFacebookLogin.Add({this, &Leaderboardscreen::OnFacebookConnect});
    GooglePlayServices::ongoogleAchievementLogin.Add({this, &Leaderboardscreen::LinkAccount});
    GooglePlayServices::ongoogleLogin.Add({this, &Leaderboardscreen::OngoogleLogin});
}

// Does not call the base Activate yet. The flag and the overlay must be in place before
// Initialize, which offline fails at once and calls ShowPanel and FinishOpening before it returns.
// Clearing the lists makes each opening fetch fresh ones.
void Leaderboardscreen::Activate() {
    lists.clear();
    SelectTab(eLeaderboardType::global);
    isOpening = true;
    WaitForFirstList();
    Initialize();
}

/// The screen shows once its first list is in; until then the loading overlay says so, and the player may give up.
void Leaderboardscreen::WaitForFirstList() {
    const Ref<LoadingScreen> overlay = ScreenFactory::Instance()->Activate<LoadingScreen>();
    // Giving up cancels no request; a later reply is still stored, but no longer opens the screen.
    const Action giveUp{this, [this] { isOpening = false; }};
    overlay->OnTimeOut(giveUp);
    overlay->OnCancel(giveUp);
}

void Leaderboardscreen::FinishOpening() {
    // The player may have tired of waiting, and started a run.
    if (std::exchange(isOpening, false) && GameController::IsInState(GameState::StartMenu))
        ScreenBase::Activate();
}

// Clearing the flag keeps a late reply from opening the screen again.
void Leaderboardscreen::Deactivate() {
    isOpening = false;
    ScreenBase::Deactivate();
}

void Leaderboardscreen::OnEnable() {
    _isCalled = false;
    ShowLeaderboardItemAnim();
    SubscriptionController::onSubscribedPackPurchased.Add({this, &Leaderboardscreen::HideVIPOffer});
}

void Leaderboardscreen::OnDisable() {
    // A sign-in that ends after the screen has closed must not bring up the achievements.
    isWaitingForSignInCallBack = false;
    SubscriptionController::onSubscribedPackPurchased.Remove({this, &Leaderboardscreen::HideVIPOffer});
    if (const auto factory = ScreenFactory::Instance())
        factory->Deactivate<SafeAreaBG>();
}

void Leaderboardscreen::OnDifferentLeaderBoardOptionCliked(eLeaderboardType type) {
    AudioManager::PlayButtonSound();
    // The friends path selects its own tab, but only after its check for a running fetch;
    // selecting here would clear the view even when the tap is ignored.
    if (type == eLeaderboardType::friends)
        return OnFacebookLeaderboardClick();
    // Leaving the friends tab lifts its lock, so the player can come back and ask again before the
    // old reply is in.
    _isCalled = false;
    SelectTab(type);
    if (type == eLeaderboardType::global)
        OnGlobalLeaderboardShow();
    else
        OnVIPLeaderboardShow();
}

/// Leaves an empty list with its spinner.
void Leaderboardscreen::SelectTab(eLeaderboardType type) {
    _currentLeaderboardType = type;
    for (int index = 0; index < std::ssize(tabImages); ++index)
        tabImages.at(index)->SetSprite(index == static_cast<int>(type) ? selectedsprite : defaultSprite);
    for (const Ref<Object>& ornament : vipLook)
        ornament->SetActive(type == eLeaderboardType::VIP);

    for (const Ref<Object>& panel : {_noInternetPanel, _fbInvitePanel, _fbLoginPanel, _noVIPPanel})
        panel->SetActive(false);
    _leaderboardPanel->SetActive(true);
    DrawRows({});
    // DrawRows has just started the row animation, which would hide the new spinner after 0.6
    // seconds.
    rowAnimation.Stop();
    for (const Ref<Object>& spinner : spinners)
        spinner->SetActive(false);
    spinners.at(static_cast<int>(type))->SetActive(true);
}

// Ends any wait: the loading overlay goes and the friends tab accepts taps again. One main panel
// is shown at a time, except that a player who is not a VIP sees the offer together with the VIP
// list.
void Leaderboardscreen::ShowPanel(Panel panel) {
    LoadingScreen::Hide();
    _isCalled = false;
    _leaderboardPanel->SetActive(panel == Panel::List);
    _noInternetPanel->SetActive(panel == Panel::NoInternet);
    _fbInvitePanel->SetActive(panel == Panel::Invite);
    _fbLoginPanel->SetActive(panel == Panel::SocialLogin);

    const UserData& profile = UserDetail::Profile();
    const bool isVipList = panel == Panel::List && _currentLeaderboardType == eLeaderboardType::VIP;
    _noVIPPanel->SetActive(panel == Panel::NoVIP || (isVipList && !profile.is_vip_user));
    // With no rows the offer sits in the middle; otherwise it moves down to leave the list in
    // view.
    vipOffer->SetParent(totalFields == 0 ? &*middleBtnTransfrom : &*downBtnTransfrom, false);
    fbRewardPanel->SetActive(!profile.isFbLinked);
    FbNoRewardPanel->SetActive(profile.isFbLinked);
}

void Leaderboardscreen::HideVIPOffer() {
    _noVIPPanel->SetActive(false);
}

// Rows are reused and the pool only grows: after 50 rows, a list of 3 refills the first three and
// the others stay hidden.
void Leaderboardscreen::DrawRows(const Rows& rows) {
    totalFields = static_cast<int>(rows.size());
    while (std::ssize(allLeaderBoardItems) < totalFields)
        allLeaderBoardItems.push_back(rowTemplate.Instantiate(&scroll->Content().GetObject()).Get<LeaderboardItem>());

    // Stays 0 if no row has the player's id, and IsPinned then returns false.
    userRank = 0;
    for (int index = 0; index < totalFields; ++index) {
        const LeaderboardRow& row = rows.at(index);
        const bool isOwn = row.user_id == GameVariables::UserId;
        // The last row gets no dotted line, and the player's own colour is used in the global list
        // only.
        allLeaderBoardItems.at(index)->SetData(row.normal_rank, row.vip_type, row.user_name, row.highest_score,
                                               index + 1 < totalFields,
                                               isOwn && _currentLeaderboardType == eLeaderboardType::global);
        if (isOwn) {
            // The position in this list, not the rank shown: in the filtered VIP list a row ranked
            // 7 may be third, and scrolling depends on the 3.
            userRank = index + 1;
            userDataItem->SetData(row.normal_rank, row.vip_type, row.user_name, row.highest_score, false, false);
        }
    }
    ShowLeaderboardItemAnim();
}

// Hides the whole pool, not just the rows in use, so none are left over from a longer list. The
// old routine is stopped first, as two would reveal rows at once.
void Leaderboardscreen::ShowLeaderboardItemAnim() {
    for (const Ref<LeaderboardItem>& item : allLeaderBoardItems)
        item->Deactivate();
    rowAnimation.Stop();
    rowAnimation = StartRoutine(ShowLeaderBoradListAnim());
}

Routine Leaderboardscreen::ShowLeaderBoradListAnim() {
    scroll->StopMovement();
    scroll->SetVerticalPosition(1);
    co_await engine::Seconds(FIRST_ROW_DELAY);
    for (const Ref<Object>& spinner : spinners)
        spinner->SetActive(false);
    // Only the first ten rows are paced. Of 50 rows, the first shows after 0.6 seconds, the tenth
    // at about 1.05, and the other 40 together at about 1.1.
    for (int index = 0; index < totalFields; ++index) {
        allLeaderBoardItems.at(index)->Activate();
        if (index < totalScrollViewCapacity)
            co_await engine::Seconds(NEXT_ROW_DELAY);
    }
}

bool Leaderboardscreen::IsPinned(int rank, int rowCount, float position) {
    // Also guards the division below: past this line rowCount is at least 11, so the divisor is at
    // least 1.
    if (rank <= totalScrollViewCapacity || rank > rowCount)
        return false;
    // The scroll position at which the row reaches the bottom of the view. For rank 30 of 50 it is
    // 20 / 40 = 0.5, so with the tolerance the copy stays pinned above 0.55. Rank 11 would give
    // 1.07, which is capped.
    const float threshold = static_cast<float>(rowCount - rank) / (rowCount - totalScrollViewCapacity);
    // Just below the view the tolerance would reach past the top, and the row would never be pinned.
    return position > std::min(threshold * (1 + PIN_TOLERANCE), 0.999f);
}

// Checked on each update and not only on scrolling, because a new list or tab changes the answer
// too.
void Leaderboardscreen::OnUpdate() {
    OnScrollBarvValVhanged(scroll->VerticalPosition());
}

void Leaderboardscreen::OnScrollBarvValVhanged(float position) {
    const bool isOutsider = _currentLeaderboardType == eLeaderboardType::VIP && !UserDetail::Profile().is_vip_user;
    userDataField->SetActive(!isOutsider && IsPinned(userRank, totalFields, position));
}

// Makes a new cell on every call and fills in only its name; the texts are left to the caller.
Ref<LeaderBoardPanel> Leaderboardscreen::GetCellView(int dataIndex) {
    Object& cell = leaderboardobject.Instantiate(&scroll->Content().GetObject());
    cell.SetName(std::to_string(dataIndex));
    return cell.Get<LeaderBoardPanel>();
}

void Leaderboardscreen::OnGetVIPButtonClick() {
    AudioManager::PlayButtonSound();
    const Ref<ShopScreen> shop = ScreenFactory::Instance()->Activate<ShopScreen>();
    // The player may close the shop during the delay, and the tiers must not open then.
    const auto showTiers = [shop] {
        if (shop->IsActive())
            StoreScreen::OnClickVIPButton();
    };
    engine::CallAfter(VIP_TIERS_DELAY, {&*shop, showTiers});
}

void Leaderboardscreen::OnAchievementButtonClick() {
    // When signed out, the flag remembers the tap. OngoogleLogin then calls this method again,
    // which clears the flag and shows the achievements.
    isWaitingForSignInCallBack = !GooglePlayServices::IsSignedIn();
    if (isWaitingForSignInCallBack)
        GooglePlayServices::GetInstance()->SignInFromSettings();
    else
        AchievementManager::ShowAchievement();
}

void Leaderboardscreen::OngoogleLogin(const std::string&, const std::string&) {
    // Sign-ins that were not started by the achievements button are ignored here.
    if (isWaitingForSignInCallBack)
        OnAchievementButtonClick();
}

} // namespace game
