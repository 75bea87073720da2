#pragma once

#include "game/Engine.h"

#include <string>

namespace game {

/// Receives the messages of a native sign-in plug-in.
class GoogleEventListener : public Component {
public:
    /// With the user's name and id.
    Event<const std::string&, const std::string&> LoginCallback;

    /// "id,profile name,given name,e-mail,token", or "ERROR".
    void OnMessageReceived(std::string_view message);
    void OnSignInError();
    void OnSignOut(std::string_view message);
};

} // namespace game
