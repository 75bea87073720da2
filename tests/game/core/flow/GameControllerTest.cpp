/*
 * Drives whole runs from the home screen and checks the change of game states, the score, the
 * camera and the look of the city. Tests send events to the game controller or play short scripts
 * of taps and waits, then read the state of the controller and its neighbours. Most begin with a
 * helper that starts a run and makes the runner immortal, so that an obstacle cannot end it while
 * a test waits. The last test needs its configuration in place before launch and so uses a plainer
 * fixture.
 */
#include "game/core/flow/GameController.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/saves/Preferences.h"
#include "engine/storage/Files.h"
#include "game/GameTest.h"
#include "game/backend/config/RemoteConfigInit.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/chaser/ChaserController.h"
#include "game/core/common/GameConstants.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/InputController.h"
#include "game/core/flow/ScoreManager.h"
#include "game/core/runner/PlayerController.h"
#include "game/hud/run/UIHandler.h"
#include "game/track/road/RoadCell.h"
#include "game/track/road/RoadController.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

/// A player who has done the tutorial, on the home screen.
class GameControllerTest : public test::GameTest, public engine::Tracked {
protected:
    GameControllerTest() {
        LaunchAsReturningPlayer();
        hub = GameController::GetInstance();
    }

    /// Returns at the end of the opening, with a runner that nothing kills.
    void StartRun() {
        // The runner is made immortal as soon as play begins, before the 4 seconds of waiting in
        // which he could hit something. A test about dying has to switch this off again.
        UIHandler::Instance()->TapToPlay();
        Play("until Playing");
        hub->playerController->isImmortal = true;
        Play("wait 4");
    }
    Vec3 CameraPosition() const { return hub->mainCamera->GetObject().Position(); }

    Ref<GameController> hub;
};

TEST_F(GameControllerTest, GameOverPassesThroughTheMenuAndRecordsTheRunOnce) {
    StartRun();
    // A reference of its own to the first runner. It is expected to be empty at the end, which
    // shows that this runner was destroyed.
    const Ref<PlayerController> runner = hub->playerController;
    std::vector<std::pair<GameState, GameState>> changes;
    GameController::OnGameStateChanged.Add({this, [&](GameState a, GameState b) { changes.emplace_back(a, b); }});

    hub->GuiEvent(GuiEventType::GameOver);
    Play("wait 3");
    // One event causes two changes: the state goes back to the menu before it becomes GameOver.
    // Listeners therefore see StartMenu in between.
    EXPECT_THAT(changes, ElementsAre(Pair(GameState::Playing, GameState::StartMenu),
                                     Pair(GameState::StartMenu, GameState::GameOver)));
    EXPECT_FALSE(runner);
    EXPECT_EQ(UserDetail::Profile().totalGameplay, 1);
    EXPECT_EQ(UserDetail::Profile().totalGameSessionTime, 2);
}

TEST_F(GameControllerTest, ASecondTapPreparesNothingMore) {
    hub->GuiEvent(GuiEventType::TapToStart);
    Play("wait 0.4");
    // The second tap falls into the opening. Play must still begin within 0.9 seconds of the first
    // tap, and the run must be counted once, so the tap neither restarts the opening nor prepares
    // another run.
    hub->GuiEvent(GuiEventType::TapToStart);
    Play("expect gameState == Opening; wait 0.5; expect gameState == Playing");
    EXPECT_EQ(engine::Preferences::GetInt("TotalRun"), 1);
}

TEST_F(GameControllerTest, LeavingARunPutsTheStreetBackAndLeavesNothingRunning) {
    // Taken before the run as the view to return to. The comparison below is exact, so the camera
    // has to be put back, not just moved near.
    const Vec3 menuView = CameraPosition();
    const auto cage = engine::World::Current().Root().Find("Cage")->GetInChildren<engine::Animator>();
    StartRun();
    Play("wait 8");
    // Shows that the run really changed the cage; without this the later "Idle" would prove
    // nothing.
    EXPECT_EQ(cage->CurrentState(), "Fall");

    hub->GuiEvent(GuiEventType::MainMenu);
    // Read directly after leaving. If the count of seconds were still running, it would have grown
    // 3 seconds later.
    const int seconds = hub->run.totalGameTime;
    Play("wait 3");
    EXPECT_EQ(hub->run.totalGameTime, seconds);
    EXPECT_EQ(cage->CurrentState(), "Idle");
    EXPECT_EQ(CameraPosition(), menuView);
    EXPECT_EQ(hub->mainCamera->fieldOfView, 99);
    EXPECT_LT(hub->playerController->currentCell->position.z, 0);
}

TEST_F(GameControllerTest, CoinMultipliersStackAndDoNotOutliveTheRun) {
    // Measures one coin by the difference before and after, as a pair of coins and score, so
    // earlier coins and seconds do not matter.
    const auto worthOfACoin = [&] {
        const std::pair before{hub->run.currentCoins, ScoreManager::GetInstance()->totalScore()};
        hub->CoinEvent();
        ScoreManager::GetInstance()->CoinCollected();
        return std::pair{hub->run.currentCoins - before.first,
                         ScoreManager::GetInstance()->totalScore() - before.second};
    };
    StartRun();
    EXPECT_THAT(worthOfACoin(), Pair(1, 5));
    hub->PowerupEvent(PowerupType::DoubleCoins);
    hub->PowerupEvent(PowerupType::ScoreBooster);
    EventConstants::UpdateSorrikMultiplier.Broadcast(3);
    // The coin multipliers are multiplied, not added: 1 * 2 * 3 gives 6 coins.
    EXPECT_THAT(worthOfACoin(), Pair(6, 50));
    // The bird's multiplier does not count as a collected power-up.
    EXPECT_EQ(UserDetail::Profile().powerUpsCollected, 2);

    hub->GuiEvent(GuiEventType::GameOver);
    hub->GuiEvent(GuiEventType::MainMenu);
    // A new run in the same session, so a multiplier left over from the last one would show in the
    // next coin.
    StartRun();
    EXPECT_THAT(worthOfACoin(), Pair(1, 5));
}

TEST_F(GameControllerTest, TheScoreAddsCoinsSecondsAndDistance) {
    ScoreManager& score = *ScoreManager::GetInstance();
    for (int coin = 0; coin < 100; ++coin)
        score.CoinCollected();
    for (int second = 0; second < 40; ++second)
        score.IncreaseScoreForOneSecond();
    score.CalculateDistanceScore(-16);
    // 100 coins at 5 points make 500 and 40 seconds at 3 make 120. The negative distance adds
    // nothing.
    EXPECT_EQ(score.totalScore(), 620);
    score.CalculateDistanceScore(1000);
    // The distance of 1000 brings 2 points for each unit, 2000 on top of the 620.
    EXPECT_EQ(score.totalScore(), 2620);
}

TEST_F(GameControllerTest, TwoQuickTapsAreADoubleTapOnlyDuringPlay) {
    int doubleTaps = 0;
    InputController::InputEvent.Add(
        {this, [&](InputAction action) { doubleTaps += action == InputAction::doubleTap; }});
    StartRun();
    // Taps 0.6 seconds apart stay single ones. The wait at the end keeps the last of them from
    // pairing with the next script's first tap.
    Play("tap 270 480; wait 0.6; tap 270 480; wait 0.6");
    EXPECT_EQ(doubleTaps, 0);
    // The first two taps make the pair. The third follows at once but does not form a second pair
    // with the tap before it.
    Play("tap 270 480; wait 0.1; tap 270 480; tap 270 480; wait 0.6");
    EXPECT_EQ(doubleTaps, 1);
    hub->GuiEvent(GuiEventType::Pause);
    Play("doubletap");
    EXPECT_EQ(doubleTaps, 1);
}

TEST_F(GameControllerTest, EachRunMeasuresTheScreenForSwipes) {
    const Ref<InputController> input = InputController::GetInstance();
    // The value before any run; the first start replaces it.
    EXPECT_FLOAT_EQ(input->swipeTolerance, 0.004f);
    StartRun();
    EXPECT_FLOAT_EQ(input->dpc, 27) << "a twentieth of the width when the display reports no density";
    EXPECT_FLOAT_EQ(input->swipeTolerance, 0.007f);

    hub->GuiEvent(GuiEventType::MainMenu);
    // Set between the runs because the screen is measured when a run starts. The 440 dots per inch
    // become 440 / 2.2 = 200, in place of the 27 taken from a width of 540.
    engine::Screen::SetDpi(440);
    StartRun();
    EXPECT_FLOAT_EQ(input->dpc, 200);
    const std::string log = engine::ReadFile(folder.Path() / "sorrik.log").value();
    // The log keeps the lines of both runs, the first with density 0 and the second with 440.
    EXPECT_THAT(log, HasSubstr("Screen heigth: 960        0\n"));
    EXPECT_THAT(log, HasSubstr("Screen heigth: 960        440\n"));
    EXPECT_THAT(log, HasSubstr("DPI: 200          SwipeTolerance: 0.007\n"));
}

TEST_F(GameControllerTest, LeavingARunStopsTheCountDownThatWouldResumeIt) {
    for (const auto& [leave, after] : {std::pair{GuiEventType::MainMenu, GameState::StartMenu},
                                       std::pair{GuiEventType::Restart, GameState::GameOver}}) {
        StartRun();
        UIHandler& hud = *UIHandler::Instance();
        hud.PauseButtonClicked();
        // Resuming starts a count down and not play itself. The event that follows leaves the run
        // while it is still counting, and 4 seconds later the state must not have become Playing.
        hud.ResumeButtonClicked();
        hub->GuiEvent(leave);
        Play("wait 4");
        EXPECT_EQ(hub->currentGameState, after);
        Play("home");
    }
}

TEST_F(GameControllerTest, LosingFocusBeforeTheOpeningPausesItUntilThePlayerResumes) {
    UIHandler::Instance()->TapToPlay();
    // The focus returns at once, yet the pause menu must appear and stay until the player taps to
    // resume.
    Play("until Opening; focus off; focus on; until PauseMenu 2; wait 1; tap resumeButton; until Playing");
    hub->playerController->isImmortal = true;
    Play("wait 5");
    EXPECT_NEAR(hub->playerController->Position().x, 0, 0.01f);
    // Near the runner again, so the opening's camera move was completed after the interruption.
    EXPECT_LT(glm::distance(CameraPosition(), hub->playerController->Position()), 6);
}

TEST_F(GameControllerTest, TheCameraFollowsPartOfALaneChange) {
    StartRun();
    // The field of view during play; the menu has 99.
    EXPECT_EQ(hub->mainCamera->fieldOfView, 75);
    Play("swipe right; wait 1.5");
    EXPECT_NEAR(CameraPosition().x, 1.05f, 0.02f);
}

TEST_F(GameControllerTest, ASecondStumbleEndsInTheChasersCatch) {
    int catches = 0;
    ChaserController::onFatherCatchingAnimationCompleted.Add({this, [&] { ++catches; }});
    StartRun();
    // Undoes the protection given by StartRun, so that the chaser can end this run.
    hub->playerController->isImmortal = false;
    hub->playerController->Stumble();
    Play("wait 0.7; expect gameState == Playing");
    EXPECT_TRUE(hub->dadChaserController->IsChaserBehind());

    hub->playerController->Stumble();
    // The pause arrives in the same moment as the catch and must not win: the state has to be
    // Revive.
    hub->GuiEvent(GuiEventType::Pause);
    Play("expect gameState == Revive; wait 2.5");
    EXPECT_EQ(hub->playerController->deathReason, PlayerController::PlayerCollisionResult::CaughtByDad);
    EXPECT_EQ(catches, 1);
}

TEST_F(GameControllerTest, TheChasersEntranceOnFootEndsInARun) {
    ChaserController& chaser = *hub->dadChaserController;
    chaser.StartRoutine(chaser.Move());
    Play("wait 1; expect gameState == StartMenu; until Playing 2");
    EXPECT_TRUE(chaser.isDestinationReached);
}

TEST_F(GameControllerTest, TheFrameRateCountsThePicturesOfPlayOnly) {
    // Advances 180 steps, 3 seconds, and counts a picture after every group of steps. Groups of 3
    // give 20 pictures a second, single steps give 60.
    const auto drawEvery = [&](int steps) {
        for (int step = 0; step < 180; step += steps) {
            driver->Step(steps);
            Time::CountPicture();
        }
    };
    hub->GuiEvent(GuiEventType::TapToStart);
    Play("until Playing");
    hub->playerController->isImmortal = true;
    drawEvery(3);
    hub->GuiEvent(GuiEventType::Pause);
    drawEvery(1);
    hub->GuiEvent(GuiEventType::Resume);
    drawEvery(3);
    // The 3 seconds in the pause ran at 60 pictures a second. Counted in, they would raise the
    // average to 300 pictures in 9 seconds, about 33.
    EXPECT_NEAR(hub->run.averageFrameRate, 20, 0.5);
}

TEST_F(GameControllerTest, InlandCitiesHaveTheCloserFog) {
    const float dayStart = engine::Atmosphere::Current().fog.start;
    EventConstants::THEME_CHANGED.Broadcast(GameplayRoadTheme::Tabuk);
    Play("wait 0.1");
    EXPECT_LT(engine::Atmosphere::Current().fog.start, dayStart);
    EventConstants::THEME_CHANGED.Broadcast(GameplayRoadTheme::Dammam);
    Play("wait 0.1");
    // Exactly the first value again, so the closer fog does not build up over changes of city.
    EXPECT_EQ(engine::Atmosphere::Current().fog.start, dayStart);
}

TEST_F(GameControllerTest, AnUnknownCityLeavesTheLookAsItIsAndTheNextCityBringsItsOwn) {
    StartRun();
    // A copy, since the current atmosphere changes during the test.
    const engine::Atmosphere before = engine::Atmosphere::Current();
    EventConstants::THEME_CHANGED.Broadcast(GameplayRoadTheme{0});
    Play("wait 0.1");
    EXPECT_EQ(engine::Atmosphere::Current().fog.start, before.fog.start);
    EXPECT_EQ(engine::Atmosphere::Current().skyline, before.skyline);

    // As the road names a city when it lays the first stretch of it, far ahead of the runner.
    const float border = RoadCell::GetRelativeMeshPosition(*RoadController::GetInstance()->lastCreatedCell()).z;
    EventConstants::THEME_CHANGED.Broadcast(GameplayRoadTheme::Tabuk);
    // The broadcast comes while the runner is still short of the border, so the new look is
    // checked once he has reached it, with 30 seconds allowed for the way.
    ASSERT_TRUE(driver->WaitUntil([&] { return hub->playerController->Position().z >= border; }, 30));
    EXPECT_EQ(engine::Atmosphere::Current().skyline, engine::LoadModel("cities/tabuk/skyline"));
    EXPECT_LT(engine::Atmosphere::Current().fog.start, before.fog.start);
}

using RemoteSettingsTest = test::GameTest;

TEST_F(RemoteSettingsTest, EmptyValuesLeaveTheBuiltInOnes) {
    // Written before the script launches the game, which reads its settings from this file.
    folder.Write("services/config.json",
                 R"({"sorrik_feed_time": "", "sorrik_activation": "", "environment_loop": ""})");
    Play("veteran; start; auto 8; expect gameState == Playing");
    // Confirms that the empty value did arrive. The 30 below is then a built-in value that
    // withstood it, not the result of an unread file.
    ASSERT_EQ(RemoteConfigInit::GetData(RcConstant::SorrikFeedTime).StringValue, "");
    EXPECT_EQ(*GameConstants::SORRIK_ACTIVE_TIME, 30);
}

} // namespace
} // namespace game
