#pragma once

#include "game/Engine.h"

namespace game {

class InternetConnection {
public:
    /// Whether the device has a route to the network, not whether the server answers.
    static bool IsAvailable();
    /// Gives the first characters of a page, or nothing when the request does not succeed.
    static void GetHtmlFromUri(std::string resource, Callback<const std::string&> done);
};

} // namespace game
