#pragma once

#include "platform/Services.h"

namespace platform {

struct GraphReply {
    /// JSON, or a PNG file for a picture.
    std::string body;
    /// Empty on success.
    std::string error;
};

/// The social network: login, friends and their pictures. A session outlives the launch.
class SocialService : public engine::System {
public:
    /// `onGameShown` gets false when the network's own dialog covers the game, and true when it has gone.
    virtual void Initialize(engine::Action done, engine::Callback<bool> onGameShown) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;

    /// `done` gets an error text. A cancelled login has none, and leaves nobody logged in.
    virtual void LogIn(const std::vector<std::string>& permissions, engine::Callback<const std::string&> done) = 0;
    virtual void LogOut() = 0;
    virtual bool IsLoggedIn() const = 0;
    /// Empty when logged out. Never log it.
    virtual std::string AccessToken() const = 0;

    /// A GET of the graph endpoint, such as "/me/friends".
    virtual void Query(std::string_view path, engine::Callback<const GraphReply&> done) = 0;
};

} // namespace platform
