/*
 * Reports a finished launch with its time, time zone, loading time and whether the installation is
 * new, and stores a flag that marks the installation as known.
 */
#include "game/services/kpi/LoadingTimeKpi.h"

#include "engine/dates/DateTime.h"
#include "engine/saves/Preferences.h"
#include "engine/scene/Binder.h"
#include "game/core/common/Log.h"
#include "game/services/analytics/AnalyticManager.h"

namespace game {

REGISTER_COMPONENT(LoadingTimeKpi);

bool LoadingTimeKpi::IsNewInstall() {
    return !engine::Preferences::GetBool(IsAlreadyInstalled);
}

void LoadingTimeKpi::OnCompleteLoading() {
    const auto loadingTime = static_cast<float>(Time::Now(engine::Timeline::Real));
    const std::string now = engine::WallClock::Now().Format("dd'/'MM'/'yyyy hh:mm:ss:tt");
    const std::string zone = engine::WallClock::ZoneName();
    // Must be read before the flag is set on the next line, or the first launch would be reported
    // as a repeated one.
    const bool isNewInstall = IsNewInstall();
    engine::Preferences::SetBool(IsAlreadyInstalled, true);
    Log::Print("[LoadingTime] :: {} {} {}, New Install: {}", now, zone, loadingTime, isNewInstall);
    AnalyticManager::Report(AnalyticParameterName::AppLaunch, now, zone, loadingTime, isNewInstall);
}

} // namespace game
