#pragma once

#include "platform/Services.h"

namespace platform {

class AnalyticsService : public engine::System {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    /// Tells whether the service, and with it push and remote configuration, can be used. Needs no network.
    virtual void Start(engine::Callback<bool> ready) = 0;
    /// Makes the service tell of its work in the log.
    virtual void EnableDebugLog() {}
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void LogEvent(std::string_view name, const Parameters& parameters = {}) = 0;
    /// Starts the second, game-design service, if it needs starting. May be called again.
    virtual void StartDesignEvents() {}
    /// The id is the event's values joined by colons.
    virtual void LogDesignEvent(std::string_view id) = 0;
};

} // namespace platform
