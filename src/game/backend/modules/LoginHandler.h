#pragma once

#include "game/backend/rest/BaseHandler.h"

namespace game::example {

struct LoginResponse : ResponseMessage {
    std::int64_t userId = 0;
    std::string accessToken;
    bool newUser = false;

    void Fields(engine::JsonFields& f) { f("user_id", userId)("access_token", accessToken)("new_user", newUser); }
};

/// The smallest feature module, as a pattern for new ones. The game signs in through `LoginModule`.
class LoginHandler : BaseHandler {
public:
    static inline Event<const ResponseMessage&> OnLoginSuccess;

    static void Login(int loginType, const std::string& userName);
};

} // namespace game::example
