#include "game/meta/challenges/ChallengeTab.h"

#include "engine/dates/DateTime.h"
#include "game/core/common/Log.h"
#include "game/meta/challenges/BaseChallenge.h"
#include "game/meta/challenges/ChallengeManager.h"
#include "game/meta/challenges/ChallengeUI.h"
#include "game/meta/goals/MissionAndChallengeScreen.h"

namespace game {

REGISTER_COMPONENT(ChallengeTab);

void ChallengeTab::Bind(Binder& scene) {
    BaseTab::Bind(scene);
    scene.Field("containerRoot", containerRoot);
    scene.RequiredValue("rowTemplate", rowTemplate);
}

void ChallengeTab::Enable(MissionAndChallengeScreen& parent) {
    GetObject().SetActive(true);
    manager = parent.challengeManager;
    if (!manager)
        return ShowContent(false, nullptr);
    manager->onFetched = {this, &ChallengeTab::Initialize};
    // A list once had is kept for good, so only a page without one asks the server.
    if (!manager->HasList())
        manager->Fetch();
    Initialize();
}

void ChallengeTab::Disable() {
    GetObject().SetActive(false);
    containerRoot->DestroyChildren();
    if (manager)
        manager->onFetched = {};
}

void ChallengeTab::Initialize() {
    // The wall clock, which a replay injects: the steps' clock stands still inside a step.
    const engine::DateTime start = engine::WallClock::UtcNow();
    const std::vector<Ref<IChallenge>> challenges = manager->PlayableChallenges();
    ShowContent(!challenges.empty(), manager.Get());
    for (const Ref<IChallenge>& challenge : challenges)
        rowTemplate.Instantiate(containerRoot.Get()).Get<ChallengeUI>()->Initialize(*challenge);
    const engine::TimeSpan took = engine::WallClock::UtcNow() - start;
    Log::Print("[ChallengePerformance] ::: {}", took.TotalSeconds() * 1000);
}

} // namespace game
