/*
 * Pins down the order in which component hooks run on a parent "a" and its child "b", from
 * creation through steps to destruction and quitting. Two probes write entries such as "a.update"
 * into one shared journal, and a reaction set on a probe runs test code from inside the named
 * hook. Heard empties the journal as it returns it, so each expectation covers only what has
 * happened since the last reading.
 */
#include "engine/base/Global.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

namespace test {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class Lifecycle : public EngineTest {
protected:
    // The parent is switched off before the probes are added, so no hook runs until a test
    // activates it.
    Lifecycle() {
        parent->SetActive(false);
        first = parent->Add<Probe>(journal);
        second = child->Add<Probe>(journal);
    }
    // The world belongs to the base class and would outlive the members here. It has to go first,
    // because the probes still write to the journal as they are destroyed.
    ~Lifecycle() override { world.reset(); }

    Journal Heard() { return std::exchange(journal, {}); }
    // Takes both probes past create, enable and start, then drops those entries along with the
    // ones of the first step.
    void StartBoth() {
        parent->SetActive(true);
        Step();
        journal.clear();
    }

    Journal journal;
    Ref<Object> parent = Object::Create("a");
    Ref<Object> child = Object::Create("b", parent.Get());
    Ref<Probe> first, second;
};

TEST_F(Lifecycle, HooksRunInOrder) {
    EXPECT_THAT(Heard(), IsEmpty());
    parent->SetActive(true);
    EXPECT_THAT(Heard(), ElementsAre("a.create", "b.create", "a.enable", "b.enable"));
    Step();
    EXPECT_THAT(Heard(), ElementsAre("a.start", "b.start", "a.physics", "b.physics", "a.update", "b.update", "a.late",
                                     "b.late"));

    // With b switched off on its own, switching the parent off and on reaches only a. Start is not
    // repeated for a either.
    child->SetActive(false);
    parent->SetActive(false);
    parent->SetActive(true);
    Step();
    EXPECT_THAT(Heard(), ElementsAre("b.disable", "a.disable", "a.enable", "a.physics", "a.update", "a.late"));
}

TEST_F(Lifecycle, DestructionFromACallbackWaitsForTheEndOfTheStep) {
    StartBoth();
    // Destroy is called in the first update, yet b.update and both late hooks still come before
    // the disable and destroy hooks.
    first->reactions["update"] = [&] { parent->Destroy(); };
    Step();
    EXPECT_THAT(Heard(), ElementsAre("a.physics", "b.physics", "a.update", "b.update", "a.late", "b.late", "a.disable",
                                     "b.disable", "a.destroy", "b.destroy"));
    EXPECT_FALSE(child);
    EXPECT_FALSE(second);
    EXPECT_THROW(second->IsRunning(), std::logic_error);
    // Both objects made here are gone; the one left is the world's own.
    EXPECT_EQ(world->ObjectCount(), 1);
}

TEST_F(Lifecycle, AChildRescuedWhileItsParentGoesSurvives) {
    StartBoth();
    // The hook runs while the parent is being destroyed, and a child moved out at that point is no
    // longer taken along.
    first->reactions["disable"] = [&] { child->SetParent(nullptr); };
    parent->Destroy();
    Step();
    EXPECT_FALSE(parent);
    EXPECT_TRUE(second->IsRunning());
}

TEST_F(Lifecycle, AnErrorInAHookIsReportedAndTheStepGoesOn) {
    StartBoth();
    // A new Ref is empty, so following it throws inside the hook.
    first->reactions["update"] = [] { Ref<Object>()->Destroy(); };
    Step();
    EXPECT_THAT(Heard(), ::testing::Contains("b.update"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Probe: followed an empty handle")));
}

TEST_F(Lifecycle, TimeScaleZeroStopsOnlyPhysics) {
    StartBoth();
    Time::SetScale(0);
    Step();
    EXPECT_THAT(Heard(), ElementsAre("a.update", "b.update", "a.late", "b.late"));
}

TEST_F(Lifecycle, QuittingRunsEveryHookWhileTheOthersStillExistThenResetsGlobals) {
    // Set to 8 first, so that finding 7 at the end proves a reset and not a value nobody touched.
    static Global<int> launches{7};
    launches = 8;
    StartBoth();
    second->reactions["destroy"] = [&] { EXPECT_TRUE(first); };
    world->Quit();
    world.reset();
    EXPECT_THAT(Heard(), ElementsAre("a.pause", "b.pause", "a.quit", "b.quit", "a.disable", "b.disable", "a.destroy",
                                     "b.destroy"));
    EXPECT_EQ(*launches, 7);
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldTransform) {
    parent->SetPosition({1, 2, 3});
    parent->SetEulerAngles({0, 90, 0});
    parent->SetLocalScale(Vec3(2));
    child->SetLocalPosition({0, 0, 1});
    // The offset (0,0,1) is doubled to (0,0,2), turned 90 degrees about y to (2,0,0) and moved by
    // (1,2,3), which gives (3,2,3).
    EXPECT_LT(glm::distance(child->Position(), Vec3(3, 2, 3)), 1e-5f);

    // Without a parent the local values are the world ones, so the child must now hold the
    // position, the turn and the scale itself.
    child->SetParent(nullptr);
    EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(3, 2, 3)), 1e-5f);
    EXPECT_NEAR(child->EulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(child->LocalScale(), Vec3(2));
}

} // namespace
} // namespace test
