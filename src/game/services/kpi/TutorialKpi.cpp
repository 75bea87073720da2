#include "game/services/kpi/TutorialKpi.h"

#include "engine/saves/Preferences.h"
#include "engine/scene/Binder.h"
#include "game/backend/login/LoginUtility.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/common/GameConstants.h"
#include "game/core/common/Log.h"
#include "game/services/analytics/AnalyticManager.h"

namespace game {

REGISTER_COMPONENT(TutorialKpi);

using GameConstants::PreferenceKey::TutorialSteps;

void TutorialKpi::OnTutorialStep(int step) {
    Log::Print("Tutorial {} completed", step);
    engine::Preferences::SetInt(TutorialSteps, step);
    AnalyticManager::Report(AnalyticParameterName::TutorialKpi, step);
}

void TutorialKpi::OnApplicationQuit() {
    // A restored profile has its tutorial behind it without a step having been taken on this device.
    if (engine::Preferences::GetInt(TutorialSteps) != LAST_STEP && UserDetail::Profile().gameplayTutorialPlayed != 1)
        LoginUtility::DecrementSessionCount();
}

} // namespace game
