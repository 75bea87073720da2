#pragma once

#include "engine/base/OrderedMap.h"
#include "platform/Services.h"

namespace platform {

/// Named values that the operators change without a new build.
class RemoteConfigService : public engine::System {
public:
    using Values = engine::OrderedMap<std::string, std::string>;

    /// Gets the current values, or nothing when the fetch fails.
    virtual void Fetch(engine::Callback<const std::optional<Values>&> done) = 0;
};

} // namespace platform
