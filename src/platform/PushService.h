#pragma once

#include "engine/base/OrderedMap.h"
#include "platform/Services.h"

namespace platform {

struct PushMessage {
    engine::OrderedMap<std::string, std::string> data;
    /// The player tapped it, and it did not merely arrive.
    bool opened = false;
};

class PushService : public engine::System {
public:
    /// Asks for this installation's token; messages arrive from then on.
    virtual void Register() = 0;

    engine::Event<const std::string&> onToken;
    engine::Event<const PushMessage&> onMessage;
};

} // namespace platform
