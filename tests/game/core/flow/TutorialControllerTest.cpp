#include "game/core/flow/TutorialController.h"

#include "engine/storage/Preferences.h"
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
    EXPECT_EQ(engine::Preferences::GetInt("isTuotorialPlayed"), 1);
    EXPECT_EQ(UserDetail::Profile().gameplayTutorialPlayed, 1);
}

TEST_F(TutorialControllerTest, TheBirdsPanelRefusesTapsForThreeSecondsOfStoppedTime) {
    Ask(MovementType::SorrikInfo);
    Play("wait 2.9");
    EXPECT_FALSE(TutorialController::canTaptoContinue);
    Play("wait 0.2");
    EXPECT_TRUE(TutorialController::canTaptoContinue);
}

} // namespace
} // namespace game
