#pragma once

#include "platform/Services.h"

namespace platform {

/// The platform's player account, with its achievements and leaderboards.
class GameServices : public engine::System {
public:
    virtual void SignIn(bool interactive, engine::Callback<bool> done) = 0;
    virtual void SignOut() = 0;
    virtual bool IsSignedIn() const = 0;
    virtual std::string PlayerId() const = 0;
    virtual std::string PlayerName() const = 0;
};

} // namespace platform
