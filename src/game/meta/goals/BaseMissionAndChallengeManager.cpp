/*
 * Carries what the goal managers share: fetching after sign-in, opening the screen, listening for
 * the game over and saving outside runs. Enabling it starts a routine that waits for the sign-in
 * and then calls the derived class's Fetch(). The derived class calls the protected helpers
 * itself, and ListenToGameOver() has to come after its goals have subscribed.
 */
#include "game/meta/goals/BaseMissionAndChallengeManager.h"

#include "engine/saves/Preferences.h"
#include "game/backend/login/UserLogin.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"
#include "game/meta/goals/MissionAndChallengeScreen.h"
#include "game/ui/framework/ScreenFactory.h"

namespace game {

void BaseMissionAndChallengeManager::Bind(Binder& scene) {
    scene.Field("panelScreen", panelScreen);
}

bool BaseMissionAndChallengeManager::IsSignedIn() {
    // A user id of 0 counts as nobody, even when the login flag is set.
    return UserLogin::IsLoggedIn && UserDetail::Profile().userId != 0;
}

void BaseMissionAndChallengeManager::OnEnable() {
    EventConstants::McCtaPressed.AddListener({this, &BaseMissionAndChallengeManager::OnCtaButtonPressed});
    StartRoutine(FetchOnSignIn());
}

Routine BaseMissionAndChallengeManager::FetchOnSignIn() {
    // The launch's own sign-in has loaded them already.
    if (IsSignedIn())
        co_return;
    co_await engine::Until(&IsSignedIn);
    Fetch();
}

void BaseMissionAndChallengeManager::OnDisable() {
    EventConstants::McCtaPressed.RemoveListener({this, &BaseMissionAndChallengeManager::OnCtaButtonPressed});
}

void BaseMissionAndChallengeManager::OnCtaButtonPressed() {
    Panel = ScreenFactory::Instance()->Activate(panelScreen).As<MissionAndChallengeScreen>();
}

void BaseMissionAndChallengeManager::ListenToGameOver() {
    const Action listener{this, &BaseMissionAndChallengeManager::OnGameOver};
    // Removing the listener before adding it moves it behind goals that have subscribed since the
    // last call, and keeps it from being registered twice.
    EventConstants::SorrikGameOver.RemoveListener(listener);
    EventConstants::SorrikGameOver.AddListener(listener);
}

bool BaseMissionAndChallengeManager::IsAnotherPlayersFile(const char* ownerKey) {
    // A file from before its owner was noted is the present player's.
    const int userId = UserDetail::Profile().userId;
    // With no stored owner the default is the present user, so the answer is false. If 7 is stored
    // and 9 signs in, the answer is true and 9 is stored, so the next call says false: the caller
    // must act on the first answer.
    const int owner = engine::Preferences::GetInt(ownerKey, userId);
    engine::Preferences::SetInt(ownerKey, userId);
    return owner != userId;
}

void BaseMissionAndChallengeManager::SaveOutsideRuns(Action save) {
    if (!GameController::IsInState(GameState::Playing))
        return save();
    // A save asked for while another is waiting is dropped. The waiting action therefore has to
    // write the state as it is when it runs, not a copy taken when it was requested.
    if (!pendingSave.IsRunning())
        pendingSave = StartRoutine(SaveOnceStopped(std::move(save)));
}

Routine BaseMissionAndChallengeManager::SaveOnceStopped(Action save) {
    co_await engine::Until([] { return !GameController::IsInState(GameState::Playing); });
    save();
}

} // namespace game
