#pragma once

#include "game/backend/models/AccountModels.h"
#include "game/backend/rest/BaseHandler.h"

namespace game {

class LoginModule : BaseHandler {
public:
    static inline OneShot<LoginResponse> onLoginSuccess, onLoginFailure;
    static inline OneShot<LinkUserResponse> onLinkSuccess, onLinkFailure;

    /// Goes out once the push token is known. A user that the server has just created adopts the local profile.
    static void UserLogin(int loginType, const std::string& userName, const std::string& googleId,
                          const std::string& gameCenterId, const std::string& facebookAccessToken,
                          const std::string& deviceId);
    /// When forced, link type 0 keeps this device's progress and 1 takes that of the account's owner.
    static void LinkAccount(int type, const std::string& accountId, const std::string& name, int forceLink,
                            int linkType);
    static void RegisterLoginEvent(int loginType);

private:
    static void SendLogin(Parameters parameters);
    static void OnLoginSuccess(const LoginResponse& reply);
    static void OnLoginFailure(const LoginResponse& reply);
};

} // namespace game
