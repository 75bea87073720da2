#pragma once

#include "engine/scene/World.h"

namespace platform {

class AdService;
class AnalyticsService;
class AttributionService;
class DeviceService;
class GameServices;
class PushService;
class ReachabilityService;
class ReminderService;
class RemoteConfigService;
class SecretStore;
class ShareService;
class SocialService;
class StoreService;

/// The outside services of this launch. Each answers on the main thread in a later step, never inside the call.
/// Include the header of the service that you use; asking for one that was never provided throws.
class Services {
public:
    static AdService& Ads() { return *provided<AdService>; }
    static AnalyticsService& Analytics() { return *provided<AnalyticsService>; }
    static AttributionService& Attribution() { return *provided<AttributionService>; }
    static DeviceService& Device() { return *provided<DeviceService>; }
    static GameServices& Games() { return *provided<GameServices>; }
    static PushService& Push() { return *provided<PushService>; }
    static ReachabilityService& Reachability() { return *provided<ReachabilityService>; }
    static ReminderService& Reminders() { return *provided<ReminderService>; }
    static RemoteConfigService& RemoteConfig() { return *provided<RemoteConfigService>; }
    static SecretStore& Secrets() { return *provided<SecretStore>; }
    static ShareService& Share() { return *provided<ShareService>; }
    static SocialService& Social() { return *provided<SocialService>; }
    static StoreService& Store() { return *provided<StoreService>; }

    /// The world owns the service from now on. A later one takes the place of an earlier one.
    template <class Interface>
    static void Provide(std::unique_ptr<Interface> service) {
        provided<Interface> = &engine::World::Current().AddSystem(std::move(service));
    }

private:
    template <class Interface>
    static inline engine::Ref<Interface> provided;
};

} // namespace platform
