#pragma once

#include "platform/Services.h"

namespace platform {

/// Hands things to other applications.
class ShareService : public engine::System {
public:
    virtual void ShareText(std::string_view subject, std::string_view text) = 0;
    /// Anything but an http or https address is refused.
    virtual void OpenUrl(std::string_view url) = 0;
};

} // namespace platform
