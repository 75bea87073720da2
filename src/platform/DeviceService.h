#pragma once

#include "platform/Services.h"

namespace platform {

struct DeviceInfo {
    std::string model, name, operatingSystem, processorType;
    int systemMemoryMb = 0, graphicsMemoryMb = 0, maxTextureSize = 0;
    int processorCount = 0, processorMhz = 0;
    /// 0..1, or -1 without a battery.
    float batteryLevel = -1;
    std::string batteryStatus = "Unknown";
};

class DeviceService : public engine::System {
public:
    /// Stable for the installation. It signs a guest in, so never log it.
    virtual std::string UniqueId() = 0;
    virtual DeviceInfo Info() const = 0;
};

} // namespace platform
