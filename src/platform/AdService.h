#pragma once

#include "platform/Services.h"

namespace platform {

enum class AdKind { Interstitial, Rewarded };
enum class AdOutcome { Finished, Skipped, Failed };

class AdService : public engine::System {
public:
    virtual void Start(std::string_view appId) = 0;
    virtual void Load(AdKind kind) = 0;
    virtual bool IsLoaded(AdKind kind) const = 0;
    virtual void Show(AdKind kind, engine::Callback<AdOutcome> closed) = 0;
};

} // namespace platform
