#pragma once

#include "platform/Services.h"

namespace platform {

/// The social network: login, friends and their pictures.
class SocialService : public engine::System {
public:
    virtual void LogIn(engine::Callback<bool> done) = 0;
    virtual void LogOut() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string AccessToken() const = 0;
};

} // namespace platform
