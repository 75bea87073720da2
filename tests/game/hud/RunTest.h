#pragma once

#include "game/GameTest.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerController.h"
#include "game/hud/run/UIHandler.h"

namespace game {

/// Runs that end when the test says so.
class RunTest : public test::GameTest {
protected:
    /// Until the opening is over and the pause button shows. Only `Crash` ends this run.
    void StartRun() {
        Play("start");
        PassOpening();
    }
    void PassOpening() {
        Play("until Playing");
        GameController::Runner()->isImmortal = true;
        Play("wait 5; expect tappable has pausebutton");
    }
    static void Crash() {
        GameController::Runner()->isImmortal = false;
        GameController::Runner()->KillPlayer(PlayerController::PlayerCollisionResult::HitBarricade);
    }
    void CrashUntil(std::string_view screen) {
        Crash();
        Play(fmt::format("until {}; wait 0.5", screen));
    }
    void AwaitRevive() {
        Play("expect screens lacks ReviveScreen; until Playing 4");
        GameController::Runner()->isImmortal = true;
    }
    void PlayAgain() {
        Play("until ResultScreen; wait 1; tap playAgainBtn; wait 0.5");
        SeeOffersThrough();
    }
    /// Past whatever the shop has to offer before the next run.
    void SeeOffersThrough() {
        for (int offers = 0; offers < 5 && GameController::IsInState(GameState::GameOver); ++offers)
            Play("back; wait 0.5");
    }

    static UserData& Profile() { return UserDetail::Profile(); }
    static int& RunCoins() { return GameController::GetInstance()->run.currentCoins; }
};

} // namespace game
