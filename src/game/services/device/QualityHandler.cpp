/*
 * Chooses a quality level from the system memory as soon as the component is created, and passes
 * it to the renderer. When the component starts, it reports the hardware to analytics and may ask
 * the backend for a temporary user id. That id is kept in GameVariables, where its presence stops
 * a further request.
 */
#include "game/services/device/QualityHandler.h"

#include "engine/render/Renderer.h"
#include "engine/saves/Preferences.h"
#include "engine/scene/Binder.h"
#include "game/backend/modules/DeviceInfoModule.h"
#include "game/core/common/GameConstants.h"
#include "game/core/common/GameVariables.h"
#include "game/core/common/Log.h"
#include "game/devtools/Debugger.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/services/kpi/LoadingTimeKpi.h"
#include "platform/DeviceService.h"

namespace game {

REGISTER_COMPONENT(QualityHandler);

namespace {

// Indexed by the result of LevelFor, so the order must stay from best to lowest.
constexpr std::array LEVELS{engine::Quality::High, engine::Quality::Medium, engine::Quality::Low};

void Logger(std::string_view name, const auto& value) {
    Log::Print("[SysInfo] ::: {} ::: {}", name, value);
}

void OnRegistered(const DeviceInfoResponse& reply) {
    Log::Print("[QualityHandler/Success] ::: {}", reply.infoMessage);
    GameVariables::SetTempUserId(reply.temp_user_id);
}

void OnNotRegistered(const DeviceInfoResponse& reply) {
    Log::Print("[QualityHandler/FaiFailure] ::: {}", reply.infoMessage);
}

} // namespace

int QualityHandler::LevelFor(int memoryMb) {
    // The upper bound is inclusive and the lower one exclusive: 4096 MB gives 0, 3072 gives 1, and
    // exactly 2048 gives 2.
    if (memoryMb >= HighQualityThreshold)
        return 0;
    return memoryMb > LowQualityThreshold ? 1 : 2;
}

void QualityHandler::OnCreate() {
    SetUpQuality();
    // Passes the function itself, so the values are read when it is called and not now.
    Debugger::AddDebug("SysInfo", DebugInfo);
}

void QualityHandler::OnStart() {
    ReportEvent();
    SendSystemInfo();
}

void QualityHandler::SetUpQuality() {
    currentQuality = LevelFor(platform::Services::Device().Info().systemMemoryMb);
    engine::Renderer::SetQuality(LEVELS.at(currentQuality));
}

// The new-install flag holds until LoadingTimeKpi has reported the first launch, so this has to
// run before that report to see it.
void QualityHandler::ReportEvent() {
    const platform::DeviceInfo device = platform::Services::Device().Info();
    const std::string hardware =
        fmt::format("battery_level:{}, graphic_size:{}, max_tex:{}, processor:{}, ram:{}", device.batteryLevel,
                    device.graphicsMemoryMb, device.maxTextureSize, device.processorCount, device.systemMemoryMb);
    AnalyticManager::Report(AnalyticParameterName::SystemInfo, hardware,
                            fmt::format("device:{}-{}", device.model, device.name), "os:" + device.operatingSystem,
                            LoadingTimeKpi::IsNewInstall());
}

void QualityHandler::SendSystemInfo() {
    // Zero means that no temporary id has been received; OnRegistered fills it in, while a failed
    // request leaves it at zero and is just logged.
    if (GameVariables::TempUserId() != 0)
        return;
    DeviceInfoModule::CreateRequest(engine::Preferences::GetInt(GameConstants::PreferenceKey::UserId))
        .OnSuccess(OnRegistered)
        .OnFailure(OnNotRegistered)
        .SendRequest();
}

void QualityHandler::DebugInfo() {
    const platform::DeviceInfo device = platform::Services::Device().Info();
    Logger("Memory", device.systemMemoryMb);
    Logger("GraphicsMemory", device.graphicsMemoryMb);
    Logger("ProcessorType", device.processorType);
    Logger("ProcessorCount", device.processorCount);
    Logger("Freq", device.processorMhz);
    Logger("BatteryLevel", device.batteryLevel);
    Logger("BatteryLevel", device.batteryStatus);
    Logger("CurrentQuality", engine::EnumName(engine::Renderer::GetQuality()));
}

} // namespace game
