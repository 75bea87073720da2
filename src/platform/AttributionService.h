#pragma once

#include "platform/Services.h"

namespace platform {

/// Learns which campaign an installation came from.
class AttributionService : public engine::System {
public:
    virtual void Connect(std::string_view apiKey) = 0;
};

} // namespace platform
