#pragma once

#include "game/Engine.h"

#include <deque>
#include <string>

namespace game {

struct LinkUserResponse;
struct LoginResponse;
struct Powerup;

/// Signs the player in to the backend, as a guest or with an account, and then brings the profile on the device and
/// the one on the server together.
class UserLogin : public Component {
public:
    /// Always 1: sign-in has come to an end for now. Every path raises it, some more than once.
    static inline Event<float> onLoadingProgress;
    static inline Event<bool> onFacebookLogin;
    static inline Event<> onCoinValueChange;
    /// A login of this launch has succeeded.
    static inline Global<bool> IsLoggedIn;

    static Ref<UserLogin> GetInstance() { return engine::FindSingleton<UserLogin>(); }
    static void UpdateCoinValueChangeEvent() { onCoinValueChange.Raise(); }
    /// The levels by position from 1, as in `{"1":2,"2":0}`.
    static std::string GetJsonString(const std::vector<Powerup>& powerUps);

    /// Does nothing but signal the splash while `LoginUtility` keeps the gate closed.
    void CheckGuestLogin();
    void LoginUser(int loginType, const std::string& token, const std::string& name);
    /// `isDone` runs twice, success or not: after the user detail and after the power-ups.
    void GetServerData(Action isDone);
    /// Before a sign-out resets the profile: sends the account what it has not had yet.
    void UploadBeforeLeaving();

private:
    /// Whom to sign in as. The token is a device id, an account id or a social token, so never log it.
    struct Account {
        int loginType = 0;
        std::string token, name;
    };

    // UserLogin.cpp
    void OnCreate() override;
    static void SignalProgress() { onLoadingProgress.Raise(1); }
    void PerformGuestLogin();
    void OnGoogleLogin(const std::string& googleId, const std::string& name);
    void OnFacebookLogin(bool success, const std::string& fbAccessToken, const std::string& fbName);
    void SendFirstWaitingLogin();
    void OnLoginReply(const LoginResponse& reply, bool success);
    void LoginSuccessResponse(const Account& account, const LoginResponse& reply);

    // UserLoginTransfer.cpp
    void TransferProfile(const Account& account, bool isNewUser, bool hadUser);
    void N_UserLogin(int loginType);
    void FollowUpGoogleLogin(const Account& account);
    void N_GoogleLogin(const Account& account);
    void OnProfileDownloaded(int loginType);
    void DeactivateallScreen();
    void UploadLocalData(Action isDone);
    void UploadPowerUpDetails(Action isDone);
    void UploadGameDetail(Action isDone);
    void GetPowerUpDetail(Action isDone);

    // UserLoginLink.cpp
    void UploadThenLink(const Account& account);
    void LinkUserAccount(const Account& account);
    void OnLinked(int loginType, const LinkUserResponse& reply);
    void OnLinkRefused(const Account& account, const LinkUserResponse& reply);
    Routine ActivateDataSyncPopup(Account account);
    static void ShowFacebookReward();

    /// The first is under way. They go one at a time, since a reply does not say which login it answers.
    std::deque<Account> waitingLogins;
};

} // namespace game
