/*
 * Carries the player from launch to the main menu. Creation applies the settings for logs and
 * analytics; the start applies the profile's language, shows a tip and empties the bar. The first
 * login progress event then starts the asynchronous load of the gameplay scene, whose own progress
 * fills the bar. The menu opens once the scene has loaded and no forced update is pending.
 */
#include "game/ui/startup/SplashScreen.h"

#include "engine/saves/Preferences.h"
#include "engine/scene/Template.h"
#include "engine/ui/Widgets.h"
#include "game/backend/config/ForceUpdateChecker.h"
#include "game/backend/config/Settings.h"
#include "game/backend/login/UserLogin.h"
#include "game/backend/profile/SaveGameData.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/common/GameVariables.h"
#include "game/core/common/Log.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/services/device/TenjinConfiguration.h"
#include "game/services/kpi/KpiManager.h"
#include "game/services/kpi/LoadingTimeKpi.h"
#include "game/shop/purchase/PurchaseController.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/home/MainMenuScreen.h"
#include "game/ui/text/LanguageChoice.h"

namespace game {

using engine::Preferences;

REGISTER_COMPONENT(SplashScreen);

namespace {

constexpr char NEXT_TIP_KEY[] = "GameTip";
/// The load's progress at which the bar is full.
constexpr float FULL_PROGRESS = 0.9f;
// Shares of the filled bar, not of the raw progress, at which analytics hears of the load.
constexpr float LOWER_MILESTONE = 0.5f, UPPER_MILESTONE = 0.8f;

double SecondsSinceLaunch() {
    return Time::Now(engine::Timeline::Real);
}

void ReportMilestone(float percent) {
    const auto seconds = static_cast<float>(SecondsSinceLaunch());
    const bool isNewInstall = LoadingTimeKpi::IsNewInstall();
    Log::Print("[LoadingAnalytics] \n Percent: {} \n LoadingTime: {} \n NewInstall: {}", percent, seconds,
               isNewInstall);
    AnalyticManager::Report(AnalyticParameterName::LoadingProgress, percent, seconds, isNewInstall);
}

} // namespace

void SplashScreen::Bind(Binder& scene) {
    scene.Field("loadingProgressImage", loadingProgressImage);
    scene.Field("gameTip", gameTip);
}

void SplashScreen::OnCreate() {
    Log::SetEnabled(LoadSettings<LogsSettings>().productionEndpoint.nonEditorLogs);
    const AnalyticToggle switches = LoadSettings<AnalyticSettings>().production;
    AnalyticManager::canReportEvent = switches.analyticsEvents;
    TenjinConfiguration::TrackEvent = switches.installAttribution;
}

void SplashScreen::OnEnable() {
    UserLogin::onLoadingProgress.Add({this, &SplashScreen::LoadingProgress});
    ForceUpdateChecker::onFreed.Add({this, &SplashScreen::OpenMainMenu});
}

void SplashScreen::OnDisable() {
    UserLogin::onLoadingProgress.Remove({this, &SplashScreen::LoadingProgress});
    ForceUpdateChecker::onFreed.Remove({this, &SplashScreen::OpenMainMenu});
}

void SplashScreen::OnStart() {
    LanguageChoice::ApplyProfile();
    ShowNextTip();
    loadingProgressImage->SetFillAmount(0);
}

void SplashScreen::ShowNextTip() {
    const auto& tips = GameVariables::GAME_TIP;
    // The saved number may be past the end or negative: with 5 tips a saved 5 wraps to tip 0 and 1
    // is saved next, while a negative one counts as 0, which keeps the index in range.
    const int tip = std::max(Preferences::GetInt(NEXT_TIP_KEY), 0) % static_cast<int>(tips.size());
    gameTip->SetKey(tips.at(tip));
    Preferences::SetInt(NEXT_TIP_KEY, tip + 1);
}

void SplashScreen::LoadingProgress(float value) {
    Log::Print("[LoadingProgress] ::: {}", value);
    // Only the first event gets past here, whatever its value; a second would load the scene
    // again.
    if (std::exchange(isSceneLoadStarted, true))
        return;
    Log::Print("[LoadingResponse] ::: {}", SecondsSinceLaunch());
    Log::Print("[Loading/Login] ::: LoginDone");
    StartRoutine(LoadGameplayScene());
}

Routine SplashScreen::LoadGameplayScene() {
    co_await engine::NextFrame();
    loadStartedAt = SecondsSinceLaunch();
    engine::LoadSceneAsync("gameplay", {this, &SplashScreen::ShowProgress}, {this, &SplashScreen::OnSceneLoaded});
}

void SplashScreen::ShowProgress(float progress) {
    const float fill = engine::Clamp01(progress / FULL_PROGRESS);
    loadingProgressImage->SetFillAmount(fill);
    // The fill picks the flag, so each milestone is reported at most once, with the fill reached
    // rather than the threshold: progress 0.45 gives 0.5 and reports 50, 0.81 gives 0.9 and
    // reports about 90. A jump from below 0.5 to 0.8 or more skips the lower report.
    bool& reported = fill < UPPER_MILESTONE ? lowerLoadingThresholdReported : upperLoadingThresholdReported;
    if (fill >= LOWER_MILESTONE && !std::exchange(reported, true))
        ReportMilestone(fill * 100);
}

void SplashScreen::OnSceneLoaded() {
    Log::Print("[LoadingScene] ::: {:.0f}", SecondsSinceLaunch() - loadStartedAt);
    isSceneLoaded = true;
    OpenMainMenu();
}

void SplashScreen::OpenMainMenu() {
    // Reached both from the finished load and from the update checker; a call that finds the other
    // condition unmet returns here and leaves the opening to the later one.
    if (!isSceneLoaded || ForceUpdateChecker::IsUpdatePending())
        return;
    if (const auto audio = AudioManager::Instance())
        audio->PlayBgMusic(audio->bgMainMenuMusic, AudioManager::mainMenuScreenVolume);
    SaveGameData::isGameplaySceneActive = true;
    ScreenFactory::Instance()->Activate<MainMenuScreen>();
    if (const auto purchases = PurchaseController::Instance())
        purchases->InitialiseIAP();
    GetObject().SetActive(false);
    if (const auto loadingTime = KpiManager::Get<LoadingTimeKpi>())
        loadingTime->OnCompleteLoading();
}

} // namespace game
