/*
 * Tests the runner itself: lanes, jumps, rolls and speed, then revival, power-ups, character
 * models and the zones of a cell. The tests send real swipes or call the controller, let the game
 * run for a set time and read the controller's state. Durations are mostly checked from both
 * sides, just before and just after the moment when an effect should end. Speed, height and
 * position are compared with tolerances because the game advances in steps.
 */
#include "game/core/runner/RunnerTest.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

#include "game/backend/profile/UserDetail.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/common/LaunchSettings.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/CellCollider.h"
#include "game/core/runner/PlayerAnimController.h"
#include "game/track/powerups/StorePowerup.h"

namespace test {
namespace {

using game::GameController;
using game::PlayerController;
using game::PowerupType;

using MovementTest = RunnerTest;

TEST_F(MovementTest, TheOpeningHandsOverInTheMiddleLaneAndEachCellAddsSpeed) {
    EXPECT_EQ(At().x, 0);
    EXPECT_NEAR(Runner().DistanceTravelled(), 4, 1);
    EXPECT_FLOAT_EQ(Runner().playerSpeed, 8);

    RunUntil([] { return Runner().cellsTraversed == 10; });
    // From 8 to 9 over ten cells, which is 0.1 for each cell.
    EXPECT_NEAR(Runner().playerSpeed, 9, 0.001f);
    EXPECT_NEAR(Runner().DistanceTravelled(), At().z - 4.74f, 1.5f);
}

TEST_F(MovementTest, ADragAtAnyPaceIsOneSwipeAndATrembleIsNone) {
    const BusCounter swipes(game::EventConstants::SWIPE);
    // Moves a finger in ten equal parts, one for each step, and returns how many swipes this drag
    // alone caused. The run at the end lets the move finish before the next drag starts.
    const auto drag = [&](engine::Vec2 perStep) {
        const int before = swipes.count;
        engine::Vec2 finger{150, 300};
        engine::Input::FeedTouch(0, engine::TouchPhase::Began, finger);
        for (int step = 0; step < 10; ++step) {
            Step();
            finger += perStep;
            engine::Input::FeedTouch(0, engine::TouchPhase::Moved, finger);
        }
        engine::Input::FeedTouch(0, engine::TouchPhase::Ended, finger);
        Run(1.1f);
        return swipes.count - before;
    };
    // Ten moves of 2 by 1 come to only 20 by 10 pixels, too little for a swipe. The slowest drag
    // below covers 40 pixels.
    EXPECT_EQ(drag({2, 1}), 0);
    for (const float pixels : {4.0f, 9.0f, 18.0f, 30.0f}) {
        // Starts from the left lane, so one swipe to the right ends at x 0. A drag of 300 pixels
        // that counted twice would go on to the right lane.
        Swipe(swipeLeft);
        EXPECT_EQ(drag({pixels, 1}), 1) << pixels;
        EXPECT_NEAR(At().x, 0, 0.011f) << pixels;
        EXPECT_EQ(drag({1, pixels}), 1) << pixels;
    }
}

TEST_F(MovementTest, TheShadowStaysOnTheGroundUnderAJump) {
    const engine::Object& shadow = *Runner().GetObject().Find("CastShadow");
    // The shadow hangs below the runner in the object tree, so it must be held at this height
    // while the runner rises. It shrinks instead.
    const engine::Vec3 place = shadow.Position();
    const float size = shadow.LocalScale().x;
    Swipe(swipeUp);
    Run(0.5f);
    EXPECT_NEAR(shadow.Position().y, place.y, 0.001f);
    EXPECT_NEAR(shadow.Position().z, At().z, 0.001f);
    EXPECT_LT(shadow.LocalScale().x, size);
}

TEST_F(MovementTest, OnlyADeveloperCanClearTheRoadWithAKey) {
    for (const bool developer : {false, true}) {
        game::LaunchSettings::developer = developer;
        engine::Object& car = Place("car", 20).GetObject();
        // The key works on the obstacles that a cell lists, so the placed car is entered in the
        // list by hand and taken out again after the check.
        Runner().currentCell->obstacleObject.emplace_back(car);
        Play("key Q");
        EXPECT_EQ(car.IsActive(), !developer);
        std::erase(Runner().currentCell->obstacleObject, engine::Ref<engine::Object>(car));
    }
}

TEST_F(MovementTest, AJumpPeaksAtHalfASecondAndALateSwipeJumpsAgain) {
    const float start = At().y;
    Swipe(swipeUp);
    Run(0.5f);
    EXPECT_NEAR(At().y, start + 1.4f, 0.01f);
    Run(0.4f);
    // At 0.9 seconds the first jump is nearly over. Being close to the peak height 0.55 seconds
    // later is possible only if this swipe started another jump.
    Swipe(swipeUp);
    Run(0.55f);
    EXPECT_GT(At().y, start + 1.3f);
    Run(0.8f);
    EXPECT_EQ(Runner().CurrentAction(), Action::Running);
    EXPECT_NEAR(At().y, ROAD, 0.02f);
}

TEST_F(MovementTest, ASwipeDownInTheAirLandsAndRollsOnFootAndOnTheCarpet) {
    for (const bool onCarpet : {false, true}) {
        if (onCarpet)
            Swipe(doubleTap);
        Swipe(swipeUp);
        Run(0.4f);
        Swipe(swipeDown);
        // Far less time than the rest of the jump would take, so the swipe must have cut the jump
        // short and begun the roll.
        Run(0.25f);
        EXPECT_EQ(Runner().CurrentAction(), Action::Sliding) << onCarpet;
        Run(1.1f);
        EXPECT_EQ(Runner().CurrentAction(), Action::Running) << onCarpet;
    }
}

TEST_F(MovementTest, ARollCoversEightUnitsAtAnySpeed) {
    for (const float held : {8.0f, 18.0f}) {
        speed = held;
        const float start = At().z;
        Swipe(swipeDown);
        RunUntil([] { return Runner().CurrentAction() != Action::Sliding; });
        // The roll is measured in distance and not in time: 8 units last one second at speed 8 but
        // about 0.44 seconds at 18. The tolerance is about one step at the higher speed.
        EXPECT_NEAR(At().z - start, 8, 0.31f);
    }
}

TEST_F(MovementTest, ASwipeIntoTheEdgeCostsAFifthOfTheSpeedForAWhile) {
    // Takes the runner to the outermost lane, so that the next swipe has no lane to go to.
    Swipe(swipeRight);
    Run(0.5f);
    const float before = Runner().playerSpeed;
    Swipe(swipeRight);
    EXPECT_FLOAT_EQ(Runner().playerSpeed, before * 0.8f);
    Run(4);
    // Half of the loss is back after 4 seconds and all of it after 8. From 10, the speed drops to
    // 8, then climbs through 9.
    EXPECT_NEAR(Runner().playerSpeed, before * 0.9f, 0.15f);
    Run(4.1f);
    EXPECT_GE(Runner().playerSpeed, before);
}

using ReviveTest = RunnerTest;

TEST_F(ReviveTest, AMovingVehicleOpensTheReviveOfferAfterASecond) {
    Place("moving_bus", 10);
    RunTo(At().z + 10);
    EXPECT_TRUE(GameController::IsInState(game::GameState::Revive));
    // Checked at 0.9 and 1.1 seconds, which encloses the one-second delay.
    Play("wait 0.9; expect screens lacks ReviveScreen; wait 0.2; expect screens has ReviveScreen");
}

TEST_F(ReviveTest, AReviveClearsTheRoadProtectsTheRunnerAndGivesBackThePowerUpsTime) {
    // Kept so that the test can tell whether the camera draws the same layers again after the
    // revive.
    const auto viewed = engine::Camera::Main()->cullingMask;
    RunUntil([] { return Runner().cellsTraversed == 5; });
    Runner().Set2xCoins();
    Run(1);
    const float left = PlayerController::doubleCoinBoostDuration;
    const float speedAtDeath = Runner().playerSpeed;
    const game::Obstacles& ahead = Place("bus", 30);
    Runner().KillPlayer(Result::TimeOut);
    Run(2.1f);
    EXPECT_EQ(Runner().CurrentAction(), Action::Dead);
    // The distance is credited in whole cells: five cells of 27 units make 135, and the part of
    // the sixth already run does not count.
    EXPECT_EQ(game::UserDetail::Profile().TotalDistanceTravelled(), 5 * 27);

    // The revive clears what the cells ahead list, so the bus is added to the next cell's list by
    // hand and removed again afterwards.
    auto& listed = Runner().currentCell->GetNext()->obstacleObject;
    listed.emplace_back(ahead.GetObject());
    Runner().ReviveDone();
    listed.pop_back();
    EXPECT_FALSE(ahead.GetObject().IsActive());
    EXPECT_EQ(Runner().playerSpeed, 8);
    EXPECT_EQ(engine::Camera::Main()->cullingMask, viewed);
    Step();
    // The 2.1 seconds spent dead are not charged to the coin boost, which goes on from the time it
    // had left at death.
    EXPECT_NEAR(PlayerController::doubleCoinBoostDuration, left, 0.05f);
    Run(2.9f);
    EXPECT_TRUE(Runner().isInvisible());
    Run(0.2f);
    EXPECT_FALSE(Runner().isInvisible());
    Run(5);
    // The speed restarts at 8 but has climbed back to its old value about 8 seconds after the
    // revive.
    EXPECT_GE(Runner().playerSpeed, speedAtDeath);
}

using PowerupEffectTest = RunnerTest;

TEST_F(PowerupEffectTest, ASecondPickupRenewsAnEffectAndDoesNotCountAgain) {
    const float length = game::StorePowerup::GetPowerupDuration(PowerupType::CoinMagnet);
    Runner().StartMagnet();
    Run(length - 1);
    Runner().StartMagnet();
    // The second pickup starts the full time again. With a length of 10, it comes at 9 seconds, so
    // the magnet still works at 18.9 and has stopped at 19.1.
    Run(length - 0.1f);
    EXPECT_TRUE(Runner().magnetActive());
    Run(0.2f);
    EXPECT_FALSE(Runner().magnetActive());
    EXPECT_EQ(Runner().TotalPowerUps(), 1);
}

TEST_F(PowerupEffectTest, ADoubleTapSpendsOneCarpetForEightSeconds) {
    // A reference into the profile, so the last check sees what the game itself has spent.
    int& carpets = game::UserDetail::Profile().carpetCount;
    carpets = 1;
    Swipe(doubleTap);
    Run(7.9f);
    EXPECT_TRUE(Runner().FlyinCarpetActive());
    EXPECT_NEAR(At().y, 2.27f, 0.02f);
    Run(0.2f);
    // No carpet is left, so this tap must neither start one nor take the count below zero.
    Swipe(doubleTap);
    EXPECT_FALSE(Runner().FlyinCarpetActive());
    EXPECT_EQ(carpets, 0);
}

TEST_F(PowerupEffectTest, ACarpetOutsideTheTutorialDoesNotFinishItAgain) {
    const BusCounter tutorialSteps(game::EventConstants::InTutorial);
    Swipe(doubleTap);
    EXPECT_TRUE(Runner().FlyinCarpetActive());
    EXPECT_EQ(tutorialSteps.count, 0);
}

TEST_F(PowerupEffectTest, TheCarpetHasNoFootsteps) {
    const auto steps = game::AudioManager::Instance()->GetObject().Find("walkSoundSource")->Get<engine::AudioSource>();
    Swipe(doubleTap);
    EXPECT_FALSE(steps->IsPlaying());
    // Resuming the game must not bring the footsteps back while the runner is still on the carpet.
    GameController::GetInstance()->GuiEvent(game::GuiEventType::Resume);
    EXPECT_FALSE(steps->IsPlaying());
    RunUntil([] { return !Runner().FlyinCarpetActive(); });
    EXPECT_TRUE(steps->IsPlaying());
}

TEST_F(PowerupEffectTest, ARocketPausesTheCarpetAndLandsInvisible) {
    const auto viewed = engine::Camera::Main()->cullingMask;
    Swipe(doubleTap);
    Run(3);
    GameController::GetInstance()->PowerupEvent(PowerupType::FlyingSandal);
    // The bus is one unit ahead and harmless only because the rocket lifts the runner above it.
    Place("bus", 1);
    Run(3);
    EXPECT_NEAR(At().y, 8, 0.1f);
    EXPECT_FALSE(Runner().FlyinCarpetActive());

    RunUntil([] { return !Runner().isBoosting(); });
    EXPECT_TRUE(Runner().isInvisible());
    EXPECT_EQ(engine::Camera::Main()->cullingMask, viewed);
    Run(0.25f);
    EXPECT_TRUE(Runner().FlyinCarpetActive());
    // Three of the carpet's eight seconds were used before the rocket, and the flight itself costs
    // nothing, so five remain.
    EXPECT_NEAR(PlayerController::flyingCarpetDuration, 5, 0.1f);
    EXPECT_FALSE(engine::World::Current().Root().Find("powerUpPanel2")->IsActive()) << "the carpet has two bars";
}

TEST_F(PowerupEffectTest, ARocketEndsAShortWindowButKeepsItsLookUntilTheLanding) {
    const auto bubble = Runner().GetObject().Find("shieldEffect");
    GameController::GetInstance()->PowerupEvent(PowerupType::ShortInvisible);
    GameController::GetInstance()->PowerupEvent(PowerupType::FlyingSandal);
    Run(1);
    // The protection is gone but the bubble still shows. The landing then starts a new window, and
    // its end after three seconds removes both.
    EXPECT_FALSE(Runner().isInvisible());
    EXPECT_TRUE(bubble->IsActive());

    RunUntil([] { return !Runner().isBoosting(); });
    EXPECT_TRUE(Runner().isInvisible());
    Run(3.1f);
    EXPECT_FALSE(Runner().isInvisible());
    EXPECT_FALSE(bubble->IsActive());
}

TEST_F(PowerupEffectTest, AHeadStartEndsByDistance) {
    const float start = At().z;
    // For a head start this value is a length of road and not a time. It must be above zero, or
    // the test would pass without any boost.
    const float length = game::StorePowerup::GetPowerupDuration(PowerupType::Headstart);
    ASSERT_GT(length, 0);
    Runner().StartHeadstart();
    RunUntil([] { return !Runner().isHeadstartBoosting(); });
    EXPECT_NEAR(At().z - start, length, 1.5f);
    Run(0.5f);
    EXPECT_NEAR(At().y, ROAD, 0.02f);
}

using CharacterTest = RunnerTest;

TEST_F(CharacterTest, OneModelShowsAndAnUnknownIdMeansTheFirst) {
    // Ids 7 and 0 have no model, so both fall back to 1. Ids count from one and sibling places
    // from zero, hence the subtraction below.
    for (const auto& [asked, shown] : {std::pair{3, 3}, {7, 1}, {2, 2}, {0, 1}}) {
        game::EventConstants::CharacterChange.Broadcast(asked);
        const auto models = Runner().GetObject().GetAllInChildren<game::PlayerAnimController>();
        ASSERT_EQ(models.size(), 1u);
        EXPECT_EQ(models.front()->GetObject().SiblingIndex(), shown - 1);
        EXPECT_EQ(Runner().GetCharacterId(), shown);
    }
}

TEST_F(CharacterTest, EveryMoveEndsInTheRunCycle) {
    const auto model = Runner().GetObject().GetInChildren<game::PlayerAnimController>();
    // The first swipe changes lanes and the second runs into the edge, so the stumble is covered
    // as well as the ordinary moves.
    for (const auto gesture : {swipeLeft, swipeLeft, swipeUp, swipeDown}) {
        Swipe(gesture);
        Run(0.2f);
        EXPECT_FALSE(model->IsPlaying<game::anim::Run>()) << engine::EnumName(gesture);
        Run(1.3f);
        EXPECT_TRUE(model->IsPlaying<game::anim::Run>()) << engine::EnumName(gesture);
    }
}

using CellColliderTest = RunnerTest;

TEST_F(CellColliderTest, JudgesACrossedZoneAndGrazesAPassageOnce) {
    // One zone demands a roll between 0.2 and 0.3 of the cell. The other is a passage from x -0.1
    // to 1 between 0.5 and 0.6, whose outer 0.3 on either side counts as a graze.
    auto& zones = *engine::Template::FromText(R"(<Object><CellCollider duckActive="true" duckStart="0.2" duckEnd="0.3"
        lean2Active="true" lean2Start="0.5" lean2End="0.6" lean2Left="-0.1" lean2Right="1" lean2EdgeWidth="0.3"/>
        </Object>)")
                       .Instantiate()
                       .Get<game::CellCollider>();
    // Sets the progress of the last step and of this one, because a zone is judged by the stretch
    // between them and not by the present place alone.
    const auto judge = [&](float from, float to) {
        Runner().cellProgressLastFrame = from;
        Runner().cellProgress = to;
        return zones.getCollisionResult(Runner());
    };
    // Neither end of this stretch lies in the zone from 0.2 to 0.3, yet it was crossed, so a fast
    // runner cannot skip it.
    EXPECT_EQ(judge(0.1f, 0.4f), Result::NoDuck);
    EXPECT_EQ(judge(0.4f, 0.45f), Result::None);
    // The runner at x 0 is only 0.1 inside the passage's left edge, so it stumbles on entering.
    // The next stretch is still in the zone and must not punish it again.
    EXPECT_EQ(judge(0.45f, 0.55f), Result::NoLeanStumble);
    EXPECT_EQ(judge(0.55f, 0.56f), Result::None);
    Swipe(swipeDown);
    EXPECT_EQ(judge(0.1f, 0.25f), Result::None);
}

} // namespace
} // namespace test
