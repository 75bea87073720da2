/*
 * Describes the machine from `uname`, `sysconf` and files under /sys, with fixed figures for the
 * graphics. `Info` reads everything afresh on each call, while the id is kept after the first
 * request.
 */
#include "platform/DeviceService.h"

#include "engine/base/Strings.h"
#include "platform/local/Install.h"
#include "platform/local/StandIn.h"

#include <sys/utsname.h>
#include <unistd.h>

namespace platform::local {

namespace {

// OpenGL ES has no way to ask for the graphics memory; these are a modest phone's figures.
constexpr int GRAPHICS_MEMORY_MB = 1024;
constexpr int MAX_TEXTURE_SIZE = 4096;

// An unreadable file gives an empty string, so callers need a fallback. Trimming drops the newline
// that ends such files.
std::string SystemValue(const char* file) {
    return std::string(engine::Trim(engine::ReadFile(file).value_or("")));
}

class LocalDevice final : public DeviceService {
    std::string UniqueId() override {
        if (id.empty())
            id = standIn.InstallationId();
        return id;
    }

    DeviceInfo Info() const override {
        utsname system{};
        uname(&system);
        // The file counts in kilohertz: 3600000 becomes 3600 MHz, and no value becomes 0.
        const auto kilohertz = engine::ParseInt(SystemValue("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"));
        // For the memory, the shift applies after the multiplication and turns bytes into
        // megabytes: 4194304 pages of 4096 bytes give 16384.
        DeviceInfo info{
            .model = fmt::format("{} desktop", system.sysname),
            .name = system.nodename,
            .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
            .processorType = system.machine,
            .systemMemoryMb = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20),
            .graphicsMemoryMb = GRAPHICS_MEMORY_MB,
            .maxTextureSize = MAX_TEXTURE_SIZE,
            .processorCount = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)),
            .processorMhz = kilohertz.value_or(0) / 1000,
        };
        // Without a readable BAT0 the defaults of -1 and "Unknown" stand; a capacity of 87 gives
        // 0.87.
        if (const auto percent = engine::ParseFloat(SystemValue("/sys/class/power_supply/BAT0/capacity"))) {
            info.batteryLevel = *percent / 100;
            info.batteryStatus = SystemValue("/sys/class/power_supply/BAT0/status");
        }
        return info;
    }

    StandIn standIn{"device"};
    std::string id;
};

} // namespace

void InstallDevice() {
    Services::Provide<DeviceService>(std::make_unique<LocalDevice>());
}

} // namespace platform::local
