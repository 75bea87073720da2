/*
 * Tests clip playback and the state machine on top of it, by loading small scenes from markup and
 * stepping time forward. The clip tests share one figure, whose listener counts the events that
 * clips fire and can start a clip from inside one. Most clips give their lengths in the markup, so
 * the expected times can be worked out by hand; the joint test uses a real model instead.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Binder.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class ClipListener : public Component {
public:
    int calls = 0;

private:
    void Bind(Binder& scene) override {
        scene.Operation("Count", {this, [this] { ++calls; }});
        // Starts a clip while another clip's event is being handled, which the "land" clip relies
        // on.
        scene.Operation("Run", {this, [this] { GetComponent<ClipPlayer>()->Play("run"); }});
    }
};
REGISTER_COMPONENT(ClipListener);

class ClipPlayerTest : public test::EngineTest {
protected:
    Object& figure = Load(R"(
        <Object component="ClipListener">
          <ClipPlayer play="run">
            <clip name="run" length="1" wrap="Loop"/>
            <clip name="walk" length="1" wrap="Loop"><event time="0.5" call="Count"/></clip>
            <clip name="jump" length="0.5"/>
            <clip name="catch" length="1" wrap="ClampForever"><event call="Count"/></clip>
            <clip name="land" length="0.2"><event call="Run"/></clip>
          </ClipPlayer>
        </Object>)");
    // This and the next member are initialised from figure, so figure must stay declared above
    // them.
    ClipPlayer& player = *figure.Get<ClipPlayer>();
    // A reference, so that the tests read the live count and not a copy from the start.
    const int& calls = figure.Get<ClipListener>()->calls;
};

TEST_F(ClipPlayerTest, AskingForTheCurrentClipEveryStepNeitherRestartsItNorStallsTheFade) {
    // The 24 steps make 0.4 seconds. Had each request restarted the clip, its time would stay near
    // one step; had it restarted the fade, "run" would never fade out. After six steps, halfway
    // through the fade of 0.2, "run" still has to be playing.
    for (int step = 0; step < 24; ++step) {
        player.CrossFade("jump", 0.2f);
        Step();
        if (step == 5)
            EXPECT_TRUE(player.IsPlaying("run"));
    }
    EXPECT_NEAR(player.ClipTime("jump"), 0.4f, 1e-4);
    EXPECT_FALSE(player.IsPlaying("run"));
}

TEST_F(ClipPlayerTest, AOneOffEndsAtItsSpeedAndCanBePlayedAgain) {
    // At double speed the clip of 0.5 seconds lasts 0.25, so it still plays at 0.2 and is over at
    // 0.3.
    player.SetSpeed("jump", 2);
    player.Play("jump");
    Run(0.2f);
    EXPECT_TRUE(player.IsPlaying("jump"));
    Run(0.1f);
    EXPECT_FALSE(player.IsPlaying());

    player.CrossFade("jump");
    Step();
    // The clip begins again from 0 and keeps the speed set earlier, hence two steps' worth of time
    // after one step.
    EXPECT_NEAR(player.ClipTime("jump"), 2 * Time::STEP, 1e-4);
}

TEST_F(ClipPlayerTest, TheQueueWaitsForTheEndOfARoundAndIsDroppedByANewClip) {
    player.PlayQueued("jump");
    player.PlayQueued("walk");
    // "run" finishes its round at 1.0, so it is still current at 0.9 and "jump" has taken over at
    // 1.1. That one ends at 1.5, which makes "walk" current at 1.6.
    Run(0.9f);
    EXPECT_EQ(player.CurrentClip(), "run");
    Run(0.2f);
    EXPECT_EQ(player.CurrentClip(), "jump");
    Run(0.5f);
    EXPECT_EQ(player.CurrentClip(), "walk");

    player.PlayQueued("jump");
    player.Play("run");
    // Long enough to pass the end of a round, where "jump" would have started had it stayed in the
    // queue.
    Run(1.1f);
    EXPECT_EQ(player.CurrentClip(), "run");
}

TEST_F(ClipPlayerTest, EventsFireOncePerRoundAndMayStartAClip) {
    player.Play("walk");
    // The event at 0.5 in a looping clip of one second is due at 0.5, 1.5 and 2.5.
    Run(2.6f);
    EXPECT_EQ(calls, 3);

    player.Play("catch");
    // A clamped clip holds its end instead of starting new rounds, so three seconds add a single
    // call and it still counts as playing.
    Run(3);
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(player.IsPlaying("catch"));

    // The event of "land" plays "run", and the end of "land" must not undo that.
    player.Play("land");
    Run(0.3f);
    EXPECT_EQ(player.CurrentClip(), "run");
}

TEST_F(ClipPlayerTest, OnlyRealTimeClipsGoOnInAPause) {
    auto menu =
        Load(R"(<Object><ClipPlayer timeline="Real" play="a"><clip name="a" length="9"/></ClipPlayer></Object>)")
            .Get<ClipPlayer>();
    // A scale of 0 stops game time, so "run" must not move at all, while the clip on the real
    // timeline gains the full second.
    Time::SetScale(0);
    Run(1);
    EXPECT_EQ(player.ClipTime("run"), 0);
    EXPECT_NEAR(menu->ClipTime("a"), 1, 1e-4);
}

TEST_F(ClipPlayerTest, AMissingClipIsAnError) {
    EXPECT_THROW(player.Play("fly"), std::invalid_argument);
    EXPECT_THAT(
        [] {
            // An unknown name given to Play is a caller's mistake, while a clip the model lacks
            // already fails the loading, with the model file and the clip in the message.
            Load(R"(<Object><ModelRenderer model="street/cage"/><ClipPlayer><clip name="fly"/></ClipPlayer></Object>)");
        },
        ThrowsMessage<AssetError>(HasSubstr("cage.glb has no clip \"fly\"")));
}

TEST_F(ClipPlayerTest, JointsBlendBetweenClipsAndKeepTheLastPose) {
    Object& cage = Load(R"(<Object><ModelRenderer model="street/cage"/><ClipPlayer/></Object>)");
    ClipPlayer& clips = *cage.Get<ClipPlayer>();
    const auto distance = [&] { return cage.Get<ModelRenderer>()->JointPosition("cage").z; };
    const float standing = distance();

    clips.Play("Fall");
    // One second past the end shows that the joint stays where the clip left it and does not
    // spring back.
    Run(clips.Length("Fall") + 1);
    const float fallen = distance();
    EXPECT_GT(fallen, standing + 0.1f);

    clips.CrossFade("Idle", 0.5f);
    // Half of the fade of 0.5 seconds, so the joint should be about midway between the two poses.
    Run(0.25f);
    EXPECT_NEAR(distance(), (standing + fallen) / 2, 0.02f);
}

using AnimatorTest = test::EngineTest;

TEST_F(AnimatorTest, FollowsBoolsAndTriggersAndStartsOverWhenEnabled) {
    Object& bird = Load(R"(
        <Object>
          <ClipPlayer><clip name="perch" length="1" wrap="Loop"/><clip name="fly" length="1"/><clip name="nod" length="1"/></ClipPlayer>
          <Animator>
            <state name="perch"/><state name="fly"/><state name="nod"/>
            <transition from="perch" to="fly" when="IsPushed"/>
            <transition to="nod" trigger="Nod"/>
            <transition from="nod" to="perch" atEnd="true"/>
          </Animator>
        </Object>)");
    Animator& animator = *bird.Get<Animator>();

    // The transition to "nod" names no starting state and so applies in "perch". The clip lasts
    // one second: at 0.9 the state is still "nod", and by 1.2 atEnd has led back to "perch".
    animator.SetTrigger("Nod");
    Run(0.9f);
    EXPECT_EQ(animator.CurrentState(), "nod");
    Run(0.3f);
    EXPECT_EQ(animator.CurrentState(), "perch");

    animator.SetBool("IsPushed", true);
    Step();
    EXPECT_EQ(bird.Get<ClipPlayer>()->CurrentClip(), "fly");

    bird.SetActive(false);
    bird.SetActive(true);
    // IsPushed was true before the object was switched off. Had it survived, this step would lead
    // to "fly" as before, so "perch" shows that the bools are reset along with the state.
    Step();
    EXPECT_EQ(bird.Get<ClipPlayer>()->CurrentClip(), "perch");
    // No transition mentions this name, and a misspelt one should fail loudly instead of being
    // ignored.
    EXPECT_THROW(animator.SetBool("IsPulled", true), std::invalid_argument);
}

} // namespace
} // namespace engine
