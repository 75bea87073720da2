/*
 * Shows small pieces of markup, lets their animations run, and reads scale, alpha, place or
 * activity back from the objects by id. Time moves on only through Run and Step, so a check
 * describes one known moment of a motion. Many of those moments are picked to lie shortly before
 * or after a delay or a duration from the markup ends, so the two have to be changed together.
 */
#include "engine/ui/UiTest.h"
#include "game/ui/effects/CoinAnimation.h"
#include "game/ui/transitions/AnimatePanel.h"
#include "game/ui/widgets/ButtonCtc.h"

namespace game {
namespace {

namespace ui = engine::ui;
using MotionTest = ui::UiTest;

TEST_F(MotionTest, TransitionsPlayWhilePausedExceptShowingAndHiding) {
    // From here on scaled time stands still, so whatever moves below must be counting time that
    // ignores the pause.
    Time::SetScale(0);
    Show(R"(<Panel id="box" alpha="1" size="100"/><Button id="go"/><Panel id="hint"/><Panel id="mark" size="0" x="300"/>
            <ScreenTransitions playOnStart="true">
              <tween actionType="scaleTransion" target="box" time="0.2" startDelay="0.3"/>
              <tween actionType="alphaTransition" canvasGroup="box" time="0.2" targetAlpha="0.5"/>
              <tween actionType="positionTransition" posTargetObj="box" toPos="mark" time="0.2"/>
              <tween actionType="enableAnimatorsAndButtonInteractions" button="go" startDelay="0.5"/>
              <tween actionType="activateDeactivateObject" targetObjct="hint" activateObject="false" startDelay="0.1"/>
            </ScreenTransitions>)");
    // At 0.25 s the scaling is still in its delay of 0.3 s, yet the box must already stand at its
    // starting scale of 0, or it would show at full size first. The button stays off until its own
    // delay of 0.5 s is over.
    Run(0.25f);
    EXPECT_EQ(Named("box").LocalScale(), Vec3(0));
    EXPECT_FALSE(Get<ui::Button>("go").IsEnabled());

    // This makes 0.65 s in all: the scaling ended at 0.3 + 0.2 = 0.5 s, and the button's delay at
    // 0.5 s.
    Run(0.4f);
    EXPECT_EQ(Named("box").LocalScale(), Vec3(1));
    EXPECT_EQ(Get<ui::Group>("box").Alpha(), 0.5f);
    EXPECT_EQ(Get<ui::Rect>("box").AnchoredPosition(), Vec2(300, 0));
    EXPECT_TRUE(Get<ui::Button>("go").IsEnabled());
    // Its delay of 0.1 s is long past, but hiding is the exception: it does not happen while the
    // game is paused.
    EXPECT_TRUE(Named("hint").IsActive());
}

TEST_F(MotionTest, APanelShrinksAWhileAfterItsLastExpansion) {
    Show(
        R"(<Panel id="from" anchorMin="0 0" anchorMax="0 1" component="AnimatePanel"/><Panel id="to" anchor="fill"/>)");
    Get<AnimatePanel>("from").SuddenForceExpandPanelAnimation(2.5f);
    Run(2);
    // The second call comes at 2 s, before the first one's 2.5 s are over, and must start the wait
    // again. At 2 + 2.4 = 4.4 s the panel is still wide, though the first call alone would have
    // let it shrink from 2.5 s on. At 5.8 s it is closed.
    Get<AnimatePanel>("from").SuddenForceExpandPanelAnimation(2.5f);
    Run(2.4f);
    EXPECT_EQ(Place("from")[2], 1080);
    Run(1.4f);
    EXPECT_EQ(Place("from")[2], 0);
}

TEST_F(MotionTest, LoopsDoNotPileUpOverOpenings) {
    Show(R"(<Panel id="pulse"><RotateAndScale playOnStart="true">
              <tween isScale="true" scaleTo="2" time="0.5" isLoop="true"/>
            </RotateAndScale></Panel>)");
    Run(1.5f);
    EXPECT_NEAR(Named("pulse").LocalScale().x, 2, 0.05f);
    // Hiding must end the loop by the next step, or another one would join it at the next opening.
    Named("pulse").SetActive(false);
    Step();
    EXPECT_FALSE(engine::tween::IsTweening(Named("pulse")));
}

TEST_F(MotionTest, AnIconHopsAndComesToRest) {
    Show(R"(<Button id="cta" icon="gift" iconId="iconImg" component="ButtonCtc"/>)");
    const auto resting = Place("Icon");
    Get<ButtonCtc>("cta").DoAnimation();
    Run(0.2f);
    EXPECT_NE(Place("Icon"), resting);
    Run(0.7f);
    EXPECT_EQ(Place("Icon"), resting);
}

TEST_F(MotionTest, ACustomButtonFiresWhereverItIsReleased) {
    Show(R"(<Button id="go" control="CustomButton" size="200" onClick="hint.Hide"/><Panel id="hint"/>)");
    // The press begins on the button and ends far outside its 200 units, and the click must still
    // come. The scale is checked too, as a release elsewhere must not leave the button in a
    // pressed size.
    Drag({540, 960}, {100, 100});
    Step();
    EXPECT_FALSE(Named("hint").IsActive());
    EXPECT_EQ(Named("go").LocalScale(), Vec3(1));
}

TEST_F(MotionTest, CoinsFlyToTheirCounterAndHide) {
    Show(R"(<Use file="screens/parts/flying-coins" anchor="top" y="-200"/>)");
    Step();
    Get<CoinAnimation>("coinsParent").AnimateCoins();
    const auto coins = [&] { return canvas->GetAllInChildren<ui::Image>(); };
    ASSERT_EQ(coins().size(), 20);
    // Kept by reference, because the list is gathered anew at each call and gets shorter as coins
    // hide.
    const Object& first = coins().front()->GetObject();
    EXPECT_EQ(Vec2(first.Position()), Vec2(540, 920));

    Run(1.4f);
    EXPECT_EQ(coins().size(), 19);
    EXPECT_LT(glm::distance(Vec2(first.Position()), Vec2(540, 1720)), 30);
    Run(1.6f);
    EXPECT_THAT(coins(), testing::IsEmpty());
}

} // namespace
} // namespace game
