/*
 * Tests the tutorial's steps in a running game by raising the events that the HUD and the runner
 * would raise. Ask stops time and requests a step, Shown reads which step is on screen, and the
 * gesture event answers it. A second fixture launches at several screen sizes and checks that two
 * hints shown together do not overlap.
 */
#include "game/core/flow/TutorialController.h"

#include "engine/saves/Preferences.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Rect.h"
#include "game/GameTest.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerController.h"
#include "game/hud/run/UIHandler.h"

namespace game {
namespace {

class TutorialControllerTest : public test::GameTest {
protected:
    TutorialControllerTest() {
        LaunchToHome();
        UIHandler::Instance()->TapToPlay();
        Play("until Playing");
    }
    void Ask(MovementType step) {
        // Time is stopped before the request, so a scale of 1 later on can only come from the
        // answered gesture.
        Time::SetScale(0);
        UIHandler::activateTutorial.Raise(step);
    }
    static std::optional<MovementType> Shown() { return engine::FindSingleton<TutorialController>()->ShownStep(); }
};

TEST_F(TutorialControllerTest, AGestureLetsTimeRunAndTheDoubleTapEndsTheTutorial) {
    Ask(MovementType::SwipeLeft);
    EXPECT_EQ(Shown(), MovementType::SwipeLeft);
    PlayerController::onTutorialtrigger.Raise(MovementType::SwipeLeft);
    EXPECT_EQ(Shown(), std::nullopt);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(GameController::GetInstance()->tutorialEnabled);

    Ask(MovementType::DoubleTap);
    PlayerController::onTutorialtrigger.Raise(MovementType::DoubleTap);
    EXPECT_FALSE(GameController::GetInstance()->tutorialEnabled);
    // The end of the tutorial is recorded twice, in the local preferences and in the profile.
    EXPECT_EQ(engine::Preferences::GetInt("isTuotorialPlayed"), 1);
    EXPECT_EQ(UserDetail::Profile().gameplayTutorialPlayed, 1);
}

TEST_F(TutorialControllerTest, TheBirdsPanelRefusesTapsForThreeSecondsOfStoppedTime) {
    Ask(MovementType::SorrikInfo);
    // The scale is 0 here, so the panel has to count time that ignores it. The checks at 2.9 and
    // 3.1 seconds enclose the three-second limit.
    Play("wait 2.9");
    EXPECT_FALSE(TutorialController::canTaptoContinue);
    Play("wait 0.2");
    EXPECT_TRUE(TutorialController::canTaptoContinue);
}

/// The power-up's lesson shows its words together with the jump's hint, on screens of every shape.
class PowerUpHintTest : public test::GameTest, public testing::WithParamInterface<Vec2> {
protected:
    // Gathers the boxes of all descendants, but not of the rect itself. A part with an empty box
    // is left out, yet its children are still visited.
    static void CollectBoxes(engine::ui::Rect& rect, std::vector<engine::ui::Box>& boxes) {
        for (engine::ui::Rect* part : rect.Children()) {
            if (!part->ScreenBox().IsEmpty())
                boxes.push_back(part->ScreenBox());
            CollectBoxes(*part, boxes);
        }
    }
};

TEST_P(PowerUpHintTest, ItsWordsLeaveTheJumpsHintInSight) {
    // The size has to be set before the launch, which is why this fixture does not launch in its
    // constructor.
    settings.screenSize = GetParam();
    LaunchToHome();
    UIHandler::Instance()->TapToPlay();
    Play("until Playing");
    Time::SetScale(0);
    UIHandler::activateTutorial.Raise(MovementType::Powerup);
    UIHandler::activateTutorial.Raise(MovementType::SwipeUp);
    Play("wait 0.1");

    const std::vector<Ref<Object>> shown = engine::ui::inspect::Find("directionArrows");
    // Both hints hold an object of this name. The first one found is taken as the jump's hint and
    // the second as the power-up's words.
    ASSERT_EQ(shown.size(), 2);
    std::vector<engine::ui::Box> jump;
    CollectBoxes(*shown[0]->Get<engine::ui::Rect>(), jump);
    // Without a minimum, an empty list would let the loop below succeed without comparing
    // anything.
    ASSERT_GE(jump.size(), 3);
    const engine::ui::Box words = shown[1]->Get<engine::ui::Rect>()->ScreenBox();
    for (const engine::ui::Box& part : jump)
        EXPECT_TRUE(words.Intersection(part).IsEmpty())
            << "the power-up's words at y " << words.min.y << ".." << words.max.y << " cover a part at y " << part.min.y
            << ".." << part.max.y;
}

// Three portrait shapes, with width to height of 9:16, 3:4 and 3:7.
INSTANTIATE_TEST_SUITE_P(Screens, PowerUpHintTest, testing::Values(Vec2(540, 960), Vec2(768, 1024), Vec2(540, 1260)),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

} // namespace
} // namespace game
