#include "platform/ReachabilityService.h"

#include "engine/net/Http.h"
#include "platform/local/Install.h"

namespace platform::local {

namespace {

/// The local backend needs no route, so only the offline switch counts.
class LocalReachability final : public ReachabilityService {
    bool IsReachable() const override { return engine::Http::IsOnline(); }
};

} // namespace

void InstallReachability() {
    Services::Provide<ReachabilityService>(std::make_unique<LocalReachability>());
}

} // namespace platform::local
