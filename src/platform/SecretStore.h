#pragma once

#include "platform/Services.h"

namespace platform {

/// Storage that only this player's account can read.
class SecretStore : public engine::System {
public:
    /// Empty when absent.
    virtual std::string Get(std::string_view key) const = 0;
    /// Stored at once; an empty value removes the key.
    virtual void Set(std::string_view key, std::string_view value) = 0;
};

} // namespace platform
