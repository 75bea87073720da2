/*
 * The first group of tests places obstacles ahead of a running player, steps the game until a
 * condition on their positions holds, and checks movement, stopping and fading. Fading is judged
 * twice: by the alpha of the renderers, and by comparing window captures with and without them.
 * The second group launches to home and instantiates obstacle templates without a run, to measure
 * their triangles or to sample their colours in a picture. Distances are along z, the direction in
 * which the runner advances.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Window.h"
#include "game/core/runner/RunnerTest.h"

#include <map>
#include <ranges>

namespace test {
namespace {

using game::PlayerLane;

using TrafficTest = RunnerTest;

float Z(const game::Obstacles& obstacle) {
    return obstacle.GetObject().Position().z;
}

TEST_F(TrafficTest, VehiclesSetOffAtTheirDistanceAndKeepTheirSpeed) {
    // Each vehicle is placed at 70, beyond its own distance, so that the moment it sets off can be
    // observed.
    for (const auto& [name, distance] : {std::pair{"moving_bus", 50}, {"moving_metro_3", 50}, {"moving_metro_5", 60}}) {
        SCOPED_TRACE(name);
        const game::Obstacles& vehicle = Place(name, 70, PlayerLane::Left);
        RunUntil([&] { return vehicle.isMoving; });
        // The gap is measured from the runner at the first moment isMoving is seen. The tolerance
        // of 0.5 leaves room for what the runner covers in a step.
        EXPECT_NEAR(Z(vehicle) - At().z, distance, 0.5f);
        const float from = Z(vehicle);
        Run(1);
        EXPECT_NEAR(from - Z(vehicle), 7.8f, 0.01f);
    }
}

TEST_F(TrafficTest, VehiclesWaitWhileTimeIsStoppedAndWhileOutOfSight) {
    const game::Obstacles& unseen = Place("moving_car", -30, PlayerLane::Right);
    const game::Obstacles& vehicle = Place("moving_car", 40, PlayerLane::Left);
    // Time must still run here, so that the vehicle ahead is already moving when the clock is
    // stopped. Otherwise a constant position would prove nothing.
    Run(0.5f);
    engine::Time::SetScale(0);
    const float stoppedAt = Z(vehicle);
    Run(1);
    EXPECT_EQ(Z(vehicle), stoppedAt);
    // A stopped clock freezes the position but leaves isMoving set. The flag says that the vehicle
    // has set off, not that it advances in this step.
    EXPECT_TRUE(vehicle.isMoving);
    EXPECT_FALSE(unseen.isMoving);
}

using Renderers = std::vector<engine::Ref<engine::ModelRenderer>>;

Renderers Drawn(const game::Obstacles& obstacle) {
    return obstacle.GetObject().GetAllInChildren<engine::ModelRenderer>();
}

/// The far end of what the obstacle draws.
float Tail(const game::Obstacles& obstacle) {
    // Starting from the lowest float lets negative positions count too. An obstacle without
    // renderers would keep this value and so lie behind everything.
    float tail = std::numeric_limits<float>::lowest();
    for (const auto& renderer : Drawn(obstacle))
        tail = std::max(tail, renderer->WorldExtent().max.z);
    return tail;
}

bool IsWhole(const game::Obstacles& obstacle) {
    // One renderer with an alpha other than exactly 1 is enough to make the obstacle not whole.
    // With no renderers the answer is true.
    return std::ranges::all_of(Drawn(obstacle), [](const auto& renderer) { return renderer->tint.a == 1; });
}

/// The share of the picture that these renderers change: they are drawn once as they are and once not at all.
double ShareOfPicture(const Renderers& renderers, engine::Window& window) {
    const engine::Bitmap seen = window.Capture();
    std::vector<std::pair<engine::Ref<engine::ModelRenderer>, float>> alphas;
    for (const auto& renderer : renderers) {
        // The present alpha is kept for each renderer, since a vehicle that is fading may have any
        // value. Putting back 1 would disturb the fade under test.
        alphas.emplace_back(renderer, renderer->tint.a);
        renderer->SetAlpha(0);
    }
    // No step runs between the two captures, so the alphas set above are the only change made to
    // the scene.
    const engine::Bitmap without = window.Capture();
    for (const auto& [renderer, alpha] : alphas)
        renderer->SetAlpha(alpha);
    int changed = 0;
    for (std::size_t pixel = 0; pixel < seen.pixels.size(); pixel += engine::Bitmap::CHANNELS) {
        int difference = 0;
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel)
            difference += std::abs(seen.pixels[channel] - without.pixels[channel]);
        // The three colour differences are summed before the comparison: 20, 20 and 8 give 48 and
        // do not count, while 49 does. This keeps faint changes out of the share.
        changed += difference > 48;
    }
    return static_cast<double>(changed) / (seen.width * seen.height);
}

TEST_F(TrafficTest, AVehicleInTheNextLaneLeavesThePictureOnceItIsPassed) {
    struct Row {
        std::string name;
        PlayerLane runner, vehicle;
    };
    const Row rows[] = {
        // As in the dodge lessons, which stop the runner just past it.
        {"truck", PlayerLane::Right, PlayerLane::Middle},
        {"metro_5", PlayerLane::Left, PlayerLane::Middle},
        {"moving_bus", PlayerLane::Middle, PlayerLane::Left},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The runner starts in the middle lane, so a row with the runner there needs no swipe.
        if (row.runner != PlayerLane::Middle)
            Swipe(row.runner == PlayerLane::Right ? swipeRight : swipeLeft);
        Run(0.5f);
        game::Obstacles& vehicle = Place(row.name, 30, row.vehicle);
        // While the far end is ahead of the runner, the vehicle must be whole. The stretch from 0
        // to 2 units behind is left unchecked, as room for the fade.
        RunUntil([&] {
            if (Tail(vehicle) > At().z)
                EXPECT_TRUE(IsWhole(vehicle));
            return Tail(vehicle) < At().z - 2;
        });
        const auto camera = engine::Camera::Main();
        // The camera follows behind the runner, so a passed vehicle can still stand in view. The
        // loop steps until its far end is behind the camera too, and allows it less than one
        // percent of the picture on the way.
        for (; Tail(vehicle) > camera->GetObject().Position().z; Step())
            EXPECT_LT(ShareOfPicture(Drawn(vehicle), driver->GetWindow()), 0.01);

        // The end of a shield does not bring it back, and the pool hands it out whole.
        game::PlayerController::onShieldPowerupEnd.Raise();
        EXPECT_FALSE(IsWhole(vehicle));
        // Switching the object off and on stands for a return to the pool and a new use.
        vehicle.GetObject().SetActive(false);
        vehicle.GetObject().SetActive(true);
        EXPECT_TRUE(IsWhole(vehicle));
        Recover();
    }
}

TEST_F(TrafficTest, ARampInTheNextLaneLeavesThePictureOnceItIsPassed) {
    // Beside a bus or a train, the runner leaves its ramp behind long before the vehicle itself.
    for (const std::string name : {"bus_ramp", "ramp"}) {
        SCOPED_TRACE(name);
        Swipe(swipeRight);
        Run(0.5f);
        const game::Obstacles& obstacle = Place(name, 30);
        // Only the ramp's own renderer is watched, so the fade must work for this part while the
        // rest of the obstacle is still beside the runner.
        const auto ramp = obstacle.GetObject().Find("RampModel")->Get<engine::ModelRenderer>();
        const auto far = [&] { return ramp->WorldExtent().max.z; };
        RunUntil([&] {
            if (far() > At().z)
                EXPECT_EQ(ramp->tint.a, 1);
            return far() < At().z - 2;
        });
        const auto camera = engine::Camera::Main();
        for (; far() > camera->GetObject().Position().z; Step())
            EXPECT_LT(ShareOfPicture({ramp}, driver->GetWindow()), 0.01);
        Recover();
    }
}

TEST_F(TrafficTest, ATrainStaysWholeWhileTheRunnerRidesItsRoof) {
    speed = 8;
    const game::Obstacles& ramp = Place("metro_ramp", 10);
    const game::Obstacles& train = Place("metro_5", 25);
    float highest = 0;
    RunUntil([&] {
        // The check sits inside the condition, so it is repeated each time RunUntil asks, from the
        // foot of the ramp to the end of the train.
        EXPECT_TRUE(IsWhole(ramp) && IsWhole(train));
        highest = std::max(highest, At().y);
        return At().z > Tail(train);
    });
    // Without this, the test would also pass if the runner had stayed on the road and never
    // reached the roof.
    EXPECT_GT(highest, BUS_ROOF);
}

// Both stand in the left lane, 15 units apart. Stopping about 5.15 short leaves 9.85 to cover,
// which takes under 1.3 s at the 7.8 units a second measured above, so two seconds are enough at
// that speed.
TEST_F(TrafficTest, AVehicleStopsShortOfAStandingObstacleUntilItIsReused) {
    const game::Obstacles& barrier = Place("road_block", 30, PlayerLane::Left);
    game::Obstacles& vehicle = Place("moving_truck", 45, PlayerLane::Left);
    Run(2);
    EXPECT_FALSE(vehicle.canMove);
    EXPECT_NEAR(Z(vehicle) - Z(barrier), 5.15f, 0.1f);

    vehicle.GetObject().SetActive(false);
    // Being activated again must clear the stop, or a reused vehicle would stand still from the
    // start.
    vehicle.GetObject().SetActive(true);
    EXPECT_TRUE(vehicle.canMove);
}

/// The lowest and the highest of a model's triangles that reach into the runner's way, the middle of the lane.
std::pair<float, float> HeightsInTheWay(const engine::Model& model) {
    constexpr float WAY = 0.35f;
    // The pair starts inverted, so the first triangle found replaces both ends. A model with
    // nothing in the way returns these starting values.
    std::pair<float, float> heights{1e9f, -1e9f};
    for (std::size_t node = 0; node < model.nodes.size(); ++node) {
        if (model.nodes[node].mesh == engine::Model::NONE)
            continue;
        for (const engine::Primitive& part : model.meshes.at(model.nodes[node].mesh))
            for (std::size_t i = 0; i < part.indices.size(); i += 3) {
                // Each three indices form a triangle. Its corners pass through the node's rest
                // matrix, because vertices are stored relative to their node, and the 1 in Vec4
                // makes the matrix's shift apply.
                engine::Extent triangle;
                for (std::size_t corner = i; corner < i + 3; ++corner)
                    triangle.Include(model.restMatrices[node] *
                                     engine::Vec4(part.vertices[part.indices[corner]].position, 1));
                // A triangle counts as soon as its range in x overlaps the strip from -0.35 to
                // 0.35. Its full height is then taken, even where some of it lies outside the
                // strip.
                if (triangle.max.x > -WAY && triangle.min.x < WAY)
                    heights = {std::min(heights.first, triangle.min.y), std::max(heights.second, triangle.max.y)};
            }
    }
    return heights;
}

using BarrierTest = GameTest;

TEST_F(BarrierTest, EachBarrierShowsTheMoveThatPassesIt) {
    LaunchToHome();
    constexpr float ROLL_CLEARANCE = 0.75f, JUMP_CLEARANCE = 1.05f;
    struct Row {
        std::string name;
        float lowest, highest;
    };
    const Row rows[] = {
        // Low and solid down to the road: over it, and not under.
        {"barricade_low", 0, 0.8f},
        {"road_block", 0, 0.8f},
        // A bar with a clear gap under it, low enough to jump.
        {"barricade_middle", ROLL_CLEARANCE, JUMP_CLEARANCE},
        // High, with a clear gap under it.
        {"barricade_upper", ROLL_CLEARANCE, 2.2f},
        {"stumble_barrier", ROLL_CLEARANCE, 2.2f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        engine::Object& barrier = engine::Template("templates/obstacles/" + row.name).Instantiate();
        const auto model = barrier.GetInChildren<engine::ModelRenderer>()->GetModel();
        const auto [lowest, highest] = HeightsInTheWay(*model);
        // A lowest of 0 in a row means that the barrier reaches the road, with 0.1 of tolerance. A
        // positive one is the gap that must stay open: the bar of barricade_middle has to lie
        // between 0.75 and 1.05.
        if (row.lowest > 0)
            EXPECT_GE(lowest, row.lowest);
        else
            EXPECT_LT(lowest, 0.1f);
        EXPECT_LE(highest, row.highest);
        // Nothing of it stands out of its lane beyond its collider.
        const auto collider = barrier.GetInChildren<engine::BoxCollider>();
        const float halfWidth = collider->Size().x / 2;
        // The wider of the two sides is compared, so a model from -0.9 to 0.8 counts as 0.9.
        EXPECT_LE(std::max(-model->extent.min.x, model->extent.max.x), halfWidth + 0.01f);
        barrier.Destroy();
    }
}

TEST_F(BarrierTest, AVanBesideTheRunnerShowsMoreThanABareSide) {
    LaunchToHome();
    // Far down the road, with nothing else about, in the right lane, as the run camera passes it.
    const engine::Vec3 nose{game::LaneX(PlayerLane::Right), 1.7f, 400};
    engine::Object& van = engine::Template("templates/obstacles/truck").Instantiate(nose);
    engine::Camera& camera = *engine::Camera::Main();
    camera.fieldOfView = 75;
    camera.GetObject().SetPosition({0, nose.y + 2.5f, nose.z - 1});
    camera.GetObject().LookAt({0, nose.y, nose.z + 7});
    const engine::Bitmap picture = driver->GetWindow().Capture();

    // How much of the van's near side one colour covers.
    std::map<int, int> colours;
    int seen = 0;
    // The grid has about 108 by 32 points, some 3,400 samples, spread over the side that faces the
    // camera.
    for (float z = 0.4f; z < 5.8f; z += 0.05f)
        for (float y = 0.5f; y < 2.1f; y += 0.05f) {
            const engine::Vec3 pixel = camera.WorldToScreenPoint(nose + engine::Vec3(-0.68f, y - 0.08f, z));
            // Screen points count up from the bottom edge and picture rows down from the top,
            // hence the flip.
            const int x = engine::RoundToInt(pixel.x), row = picture.height - 1 - engine::RoundToInt(pixel.y);
            if (x < 0 || x >= picture.width || row < 0 || row >= picture.height)
                continue;
            const auto colour = picture.At(x, row);
            // Each channel is cut to 8 levels and the three are packed into one number, so near
            // shades count as one colour. For example, 200, 100, 40 becomes 6 * 64 + 3 * 8 + 1 =
            // 409.
            ++colours[colour[0] / 32 * 64 + colour[1] / 32 * 8 + colour[2] / 32];
            ++seen;
        }
    // Enough samples must have fallen inside the picture, or the share below would say little.
    ASSERT_GT(seen, 1000);
    const int commonest = std::ranges::max(colours | std::views::values);
    EXPECT_LT(commonest, seen / 2);
    van.Destroy();
}

} // namespace
} // namespace test
