// Components that try one outside service each, for the buttons of the demo scene.

#include "engine/ui/TextField.h"
#include "engine/ui/Widgets.h"
#include "game/backend/config/EngineRemoteConfigInit.h"
#include "game/core/common/Log.h"
#include "game/meta/achievements/AchievementManager.h"
#include "game/meta/events/StageConfiguration.h"
#include "game/shop/offers/ImageLoader.h"
#include "platform/AnalyticsService.h"

namespace game {

/// Logs the daily hunt's configuration once it has been fetched.
class TestDailyHunt : public Component {
    void OnStart() override { StartRoutine(ReadConfiguration()); }

    Routine ReadConfiguration() {
        // The texts are there to be read only after the fetch, so the routine waits for it instead
        // of reading at the start.
        co_await engine::Until([] { return *EngineRemoteConfigInit::IsFetched; });
        const auto read = engine::ParseJson<DailyHuntConfiguration>(
            EngineRemoteConfigInit::GetString(RcConstant::DailyHuntConfiguration));
        // A text that does not parse leaves a default configuration, and the log then gets the
        // parser's error in place of the values.
        configuration = read.ValueOr({});
        Log::Print("[TestDailyHunt] ::: {}", read ? engine::ToJsonText(configuration) : read.Error());
    }

    DailyHuntConfiguration configuration;
};

// Reports an achievement as complete, with an id typed into the field or one set in the scene, and
// shows the answer that comes back.
class AchievementDemo : public Component {
    static constexpr double COMPLETE = 100;

    void Bind(Binder& scene) override {
        scene.Field("achievementStatus", achievementStatus);
        scene.Field("achievementId", achievementId);
        scene.RequiredValue("testAchievementId", testAchievementId);
        // The field is read at the press, so the id is the one typed by then.
        scene.Operation("AddAchievement", {this, [this] { AddAchievement(achievementId->GetText()); }});
        scene.Operation("AddAchievementTest", {this, [this] { AddAchievement(testAchievementId); }});
        scene.Operation("ShowAchievement", AchievementManager::ShowAchievement);
    }

    void AddAchievement(const std::string& id) {
        // The answer comes through the callback, so achievementStatus keeps its earlier text until
        // AchievementStates is called.
        AchievementManager::ReportAchievement(id, COMPLETE, {this, &AchievementDemo::AchievementStates});
    }

    void AchievementStates(const std::string& id, bool success) {
        achievementStatus->SetText(fmt::format("Achievement id:{} Status:{}", id, success ? "True" : "False"));
    }

    Ref<engine::ui::Text> achievementStatus;
    Ref<engine::ui::TextField> achievementId;
    std::string testAchievementId;
};

// Loads the picture at loadingURL into displayImage at the press of a button.
class ImageLoaderDemo : public Component {
    void Bind(Binder& scene) override {
        scene.RequiredValue("loadingURL", loadingURL);
        scene.Field("displayImage", displayImage);
        scene.Operation("LoadImage", {this, &ImageLoaderDemo::LoadImage});
    }

    void LoadImage() {
        // The sprite is handed to the callback, and displayImage keeps what it had until then.
        ImageLoader::LoadImage(loadingURL, {this, [this](engine::ui::Sprite read) { displayImage->SetSprite(read); }});
    }

    std::string loadingURL;
    Ref<engine::ui::Image> displayImage;
};

/// Throws on purpose, to see that errors reach the reports.
class CrashlyticsTester : public Component {
public:
    Routine d() {
        co_await engine::Seconds(SHOW_DELAY);
        show = true;
    }

    bool show = false;

private:
    static constexpr int CALLS_BETWEEN_EXCEPTIONS = 60;
    static constexpr float SHOW_DELAY = 30;

    void Bind(Binder& scene) override {
        scene.Operation("throwExceptionEvery60Updates", {this, &CrashlyticsTester::throwExceptionEvery60Updates});
    }

    void OnStart() override { platform::Services::Analytics().EnableDebugLog(); }

    void throwExceptionEvery60Updates() {
        // The count starts at 0, so the first call throws. The next 60 calls count down from 60 to
        // 1 and return, and the one after them finds 0 and throws again: calls 1, 62, 123 and so
        // on.
        if (_updatesBeforeException-- > 0)
            return;
        // Must come before the throw, as nothing after it runs. Otherwise the count would stay
        // below zero and every later call would throw.
        _updatesBeforeException = CALLS_BETWEEN_EXCEPTIONS;
        throw std::runtime_error("test exception please ignore");
    }

    int _updatesBeforeException = 0;
};

// Blank slates for experiments.
class TestCompression : public Component {};
class AnalyticDemo : public Component {
    // The name is bound to an empty action, so that the scene finds it though nothing happens.
    void Bind(Binder& scene) override { scene.Operation("GamplayUiCalled", {}); }
};

REGISTER_COMPONENT(TestDailyHunt);
REGISTER_COMPONENT(AchievementDemo);
REGISTER_COMPONENT(ImageLoaderDemo);
REGISTER_COMPONENT(CrashlyticsTester);
REGISTER_COMPONENT(TestCompression);
REGISTER_COMPONENT(AnalyticDemo);

} // namespace game
