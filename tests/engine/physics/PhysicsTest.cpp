/*
 * Checks ray casts and contact messages on small scenes whose distances can be worked out by hand.
 * Rays are tried for precision far from the origin and for what they pass over; contacts are tried
 * by moving, switching and destroying colliders and reading, step by step, what a logging
 * component was told.
 */
#include "engine/physics/Queries.h"
#include "support/EngineTest.h"

namespace test {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Collisions = EngineTest;

// Turns each message into a short text, so that a test can compare kind, order and partner in one
// go.
struct ContactLog : Component {
    void OnTriggerEnter(Collider& other) override { lines.push_back("trigger+" + other.Tag()); }
    void OnTriggerExit(Collider& other) override { lines.push_back("trigger-" + other.Tag()); }
    void OnCollisionEnter(Collider& other) override { lines.push_back("solid+" + other.Tag()); }
    void OnCollisionExit(Collider& other) override { lines.push_back("solid-" + other.Tag()); }

    std::vector<std::string> lines;
};

TEST_F(Collisions, AGroundRayIsExactFarDownTheRoad) {
    Object& road = Load(R"(<Object><BoxCollider min="-3 0 0" max="3 1.62 27"/>
                             <Object position="5 0 0"><WedgeCollider min="-1 0 0" max="1 3 6"/></Object></Object>)");
    // Near 100,000 neighbouring floats are 1/128 apart, far coarser than the tolerance of 1e-4, so
    // heights stay exact only if the large z does not leak into them.
    for (const float z : {0.0f, 5'000.0f, 100'000.0f}) {
        road.SetPosition({0, 0, z});
        for (float along = 0.25f; along < 27; along += 0.5f) {
            // The start is 0.26 above the surface at 1.62 and the ray 0.27 long, so it reaches
            // with just 0.01 to spare.
            const auto hit = Raycast({1.5f, 1.88f, z + along}, -UP, 0.27f);
            ASSERT_TRUE(hit) << z + along;
            EXPECT_NEAR(hit->point.y, 1.62f, 1e-4f);
            EXPECT_NEAR(hit->normal.y, 1, 1e-4f);
        }
        // The wedge rises 3 over a length of 6, so its height 2 along is 1.
        EXPECT_NEAR(Raycast({5, 2.9f, z + 2}, -UP, 10).value().point.y, 1, 1e-4f);
    }
}

TEST_F(Collisions, RaysHitTriggersButNotWhatTheyStartInOrMask) {
    Load(R"(<Object>
              <Object tag="around"><BoxCollider size="2"/></Object>
              <Object tag="ignored" layer="IgnoreRay" position="0 0 2"><BoxCollider/></Object>
              <Object tag="trigger" position="0 0 4"><SphereCollider radius="0.5" trigger="true"/></Object>
            </Object>)");
    // The ray starts inside the box around it, which does not count, and by default passes through
    // the IgnoreRay layer.
    EXPECT_EQ(Raycast(Vec3(0), FORWARD, 10).value().collider->Tag(), "trigger");
    EXPECT_EQ(Raycast(Vec3(0), FORWARD, 10, LayerMask::All()).value().collider->Tag(), "ignored");
    // The start lies on the sphere's surface, 0.5 before its centre at 4, but a ray of no length
    // hits nothing.
    EXPECT_FALSE(Raycast({0, 0, 3.5f}, FORWARD, 0));
}

TEST_F(Collisions, ContactsFollowOverlapKindAndActivity) {
    Object& roof = Load(R"(<Object tag="roof" position="0 0.6 3"><BoxCollider/></Object>)");
    Object& car = Load(R"(<Object tag="car" position="0 0 3"><BoxCollider/></Object>)");
    Object& runner = Load(R"(<Object component="Body"><Object><BoxCollider size="0.5"/></Object></Object>)");
    ContactLog& log = runner.Add<ContactLog>();
    // Empties the log as it returns it, so each check sees the messages of a single step.
    const auto next = [&] {
        Step();
        return std::exchange(log.lines, {});
    };

    // The runner's box reaches 0.25 ahead, to 2.49, and the car begins at 2.5. The next position
    // reaches 2.51 and overlaps the car and also the roof, whose underside is at 0.1.
    runner.SetPosition({0, 0, 2.24f});
    EXPECT_THAT(next(), IsEmpty());
    runner.SetPosition({0, 0, 2.26f});
    EXPECT_THAT(next(), ElementsAre("solid+car", "solid+roof"));
    // An overlap that lasts is not announced again.
    EXPECT_THAT(next(), IsEmpty());
    // A change of kind ends the one contact and begins the other within the same step.
    car.Get<Collider>()->SetTrigger(true);
    EXPECT_THAT(next(), ElementsAre("solid-car", "trigger+car"));
    roof.SetActive(false);
    // Even a destroyed collider is reported as left, and its tag can still be read then.
    car.Destroy();
    EXPECT_THAT(next(), ElementsAre("solid-roof", "trigger-car"));
    roof.SetActive(true);
    EXPECT_THAT(next(), ElementsAre("solid+roof"));
}

} // namespace
} // namespace test
