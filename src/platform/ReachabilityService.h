#pragma once

#include "platform/Services.h"

namespace platform {

class ReachabilityService : public engine::System {
public:
    /// Whether there is a route to the network, not whether any server answers.
    virtual bool IsReachable() const = 0;
};

} // namespace platform
