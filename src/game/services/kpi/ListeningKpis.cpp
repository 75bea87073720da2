// The small trackers that only listen to the bus.

#include "engine/scene/Binder.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/services/kpi/KpiManager.h"

namespace game {

/// Counts rewarded ads: completions in the first value, starts in the second.
class AdsKpi : public Component {
    void OnCreate() override {
        // Listens for the start and the end separately. An ad that is watched through sends (0, 1)
        // and then (1, 0), so adding up the values gives one completion and one start; an
        // abandoned ad adds just the start.
        EventConstants::AdTap.AddListener({this, &AdsKpi::OnAdStarted});
        EventConstants::AdComplete.AddListener({this, &AdsKpi::OnAdCompleted});
    }
    void OnAdStarted() {
        Log::Print("[AdKpi] :: ad started");
        AnalyticManager::Report(AnalyticParameterName::AdCount, 0, 1);
    }
    void OnAdCompleted() {
        Log::Print("[AdKpi] :: ad completed");
        AnalyticManager::Report(AnalyticParameterName::AdCount, 1, 0);
    }
};

// Writes the language to the log and sends no analytics event.
class LanguageKpi : public Component {
    void OnStart() override {
        EventConstants::LanguageChange.AddListener({this, &LanguageKpi::OnLanguage});
        // The listener hears later changes, so the present language is logged here: 1 for English,
        // 2 for any other.
        OnLanguage(UserDetail::Profile().isSelectedEnglishLanguage ? 1 : 2);
    }
    void OnLanguage(int language) { Log::Print("[LanguageKpi] :: {}", language); }
};

// As a KpiBase it can be registered with KpiManager, unlike the two plain components above.
class RegistrationKpi : public KpiBase {
    void OnStart() override {
        EventConstants::Registration.AddListener({this, [] { Log::Print("SignIn Success"); }});
    }
};

REGISTER_COMPONENT(AdsKpi);
REGISTER_COMPONENT(LanguageKpi);
REGISTER_COMPONENT(RegistrationKpi);

} // namespace game
