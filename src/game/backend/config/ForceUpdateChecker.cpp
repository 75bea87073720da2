/*
 * Compares this build's version with the one the server demands, and holds the game at time scale
 * 0 behind a pop-up while an update is due. Online, `Judge` decides from the server's answer;
 * offline or after a failed request, the demand stored in the preferences decides. Both ways end
 * in `Block` or `Free`, which share `frozenScale`. `OnUpdate` renews the freeze while that is set.
 */
#include "game/backend/config/ForceUpdateChecker.h"

#include "engine/assets/Assets.h"
#include "engine/saves/Preferences.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Widgets.h"
#include "game/backend/config/Settings.h"
#include "game/backend/rest/RestApiMethods.h"
#include "game/core/common/Log.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/ui/popups/InternetConnection.h"
#include "platform/ShareService.h"

namespace game {

REGISTER_COMPONENT(ForceUpdateChecker);

namespace {

using engine::Preferences;

constexpr char CHECKED_KEY[] = "IsForceUpdateChecked";
constexpr char PENDING_KEY[] = "IsForceUpdatePending";
constexpr char DEMANDED_VERSION_KEY[] = "AndroidBuildVersion";

} // namespace

bool ForceUpdateChecker::IsUpdatePending() {
    return Preferences::GetBool(PENDING_KEY);
}

bool ForceUpdateChecker::IsUpdateRequired(std::string_view serverVersion, std::string_view currentVersion) {
    // Strictly older: equal version codes need no update.
    return AnalyticManager::GetVersionCode(currentVersion) < AnalyticManager::GetVersionCode(serverVersion);
}

void ForceUpdateChecker::Bind(Binder& scene) {
    scene.Field("forceUpdatePopup", forceUpdatePopup);
    engine::ui::BindClick(scene, "forceUpdateBtn", {this, &ForceUpdateChecker::UpdateGame});
}

void ForceUpdateChecker::OnStart() {
    // Without the settings asset both texts stay empty.
    if (engine::Assets::Exists(SettingsFile(BuildSettings::NAME))) {
        const auto build = LoadSettings<BuildSettings>();
        buildVersion = build.androidVersion;
        storePageUrl = build.storePageUrl;
    }
    // The mark is stored but counts for one launch only, so it is cleared before anything is
    // asked.
    Preferences::SetBool(CHECKED_KEY, false);
    if (InternetConnection::IsAvailable())
        CheckBuildVersionOnlineForForceUpdate();
    else
        CheckBuildVersionOffline();
}

void ForceUpdateChecker::OnUpdate() {
    // A count-down that was running behind the pop-up ends by starting the clock again.
    if (frozenScale && Time::Scale() != 0) {
        // Keeps the newest scale, which is the one to return to. If the game was frozen at 1 and a
        // count-down then sets 0.5, 0.5 is remembered and the clock stops again.
        frozenScale = Time::Scale();
        Time::SetScale(0);
    }
}

void ForceUpdateChecker::CheckIfUnchecked() {
    if (!isAsking && !Preferences::GetBool(CHECKED_KEY) && InternetConnection::IsAvailable())
        CheckBuildVersionOnlineForForceUpdate();
}

void ForceUpdateChecker::CheckBuildVersionOnlineForForceUpdate() {
    // Keeps `CheckIfUnchecked` from sending a second request; both the failure handler and `Judge`
    // clear it.
    isAsking = true;
    const auto onFailure = [this](BadRequestType reason) {
        Log::Print("[ForceUpdate] ::: Failure GetConfig response: {}", static_cast<int>(reason));
        isAsking = false;
        // `CHECKED_KEY` stays false here, so `CheckIfUnchecked` can ask again later.
        CheckBuildVersionOffline();
    };
    RestApiMethods::GetConfig({this, onFailure}, {this, &ForceUpdateChecker::Judge});
}

void ForceUpdateChecker::CheckBuildVersionOffline() {
    if (!IsUpdatePending())
        return;
    // Equal texts mean that the demanded build is the one now running. If no version was stored,
    // the default makes them equal too, and the game is freed.
    if (Preferences::GetString(DEMANDED_VERSION_KEY, buildVersion) == buildVersion)
        Free();
    else
        Block();
}

void ForceUpdateChecker::Judge(const GetConfigResponse& config) {
    isAsking = false;
    const bool required = IsUpdateRequired(config.android_build_version, buildVersion);
    Log::Print("[ForceUpdate] ::: isUpdateRequired : {},{}, {}", required ? "True" : "False",
               config.android_build_version, buildVersion);
    Preferences::SetBool(CHECKED_KEY, true);
    if (!required)
        return Free();
    // Stored before blocking, so that a later start without a connection still finds the demand.
    Preferences::SetBool(PENDING_KEY, true);
    Preferences::SetString(DEMANDED_VERSION_KEY, config.android_build_version);
    Block();
    ReportAnalytic(config);
}

void ForceUpdateChecker::Block() {
    // Keeps a scale that is already saved. A second `Block` would otherwise save the 0 set by the
    // first, and `Free` would leave the game standing still.
    frozenScale = frozenScale.value_or(Time::Scale());
    Time::SetScale(0);
    forceUpdatePopup->SetActive(true);
}

void ForceUpdateChecker::Free() {
    if (frozenScale)
        Time::SetScale(*std::exchange(frozenScale, std::nullopt));
    forceUpdatePopup->SetActive(false);
    // Read before the key is cleared, because the event is meant only for a demand that was
    // remembered. It is raised after the clearing, so listeners see `IsUpdatePending` as false.
    const bool wasPending = IsUpdatePending();
    Preferences::SetBool(PENDING_KEY, false);
    if (wasPending)
        onFreed.Raise();
}

void ForceUpdateChecker::UpdateGame() {
    AnalyticManager::Report(AnalyticParameterName::ForceUpdateClick);
    platform::Services::Share().OpenUrl(storePageUrl);
}

void ForceUpdateChecker::ReportAnalytic(const GetConfigResponse& config) const {
    Log::Print("[ForceUpdateAnalytic] ::: \nforce_update_shown \nUpdateVersion: {} \nCurrentVersion: {}",
               config.android_build_version, buildVersion);
    AnalyticManager::Report(AnalyticParameterName::ForceUpdateShown, config.android_build_version, buildVersion);
}

} // namespace game
