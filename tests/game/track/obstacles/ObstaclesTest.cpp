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
    for (const auto& [name, distance] : {std::pair{"moving_bus", 50}, {"moving_metro_3", 50}, {"moving_metro_5", 60}}) {
        SCOPED_TRACE(name);
        const game::Obstacles& vehicle = Place(name, 70, PlayerLane::Left);
        RunUntil([&] { return vehicle.isMoving; });
        EXPECT_NEAR(Z(vehicle) - At().z, distance, 0.5f);
        const float from = Z(vehicle);
        Run(1);
        EXPECT_NEAR(from - Z(vehicle), 7.8f, 0.01f);
    }
}

TEST_F(TrafficTest, VehiclesWaitWhileTimeIsStoppedAndWhileOutOfSight) {
    const game::Obstacles& unseen = Place("moving_car", -30, PlayerLane::Right);
    const game::Obstacles& vehicle = Place("moving_car", 40, PlayerLane::Left);
    Run(0.5f);
    engine::Time::SetScale(0);
    const float stoppedAt = Z(vehicle);
    Run(1);
    EXPECT_EQ(Z(vehicle), stoppedAt);
    EXPECT_TRUE(vehicle.isMoving);
    EXPECT_FALSE(unseen.isMoving);
}

TEST_F(TrafficTest, AVehicleStopsShortOfAStandingObstacleUntilItIsReused) {
    const game::Obstacles& barrier = Place("road_block", 30, PlayerLane::Left);
    game::Obstacles& vehicle = Place("moving_truck", 45, PlayerLane::Left);
    Run(2);
    EXPECT_FALSE(vehicle.canMove);
    EXPECT_NEAR(Z(vehicle) - Z(barrier), 5.15f, 0.1f);

    vehicle.GetObject().SetActive(false);
    vehicle.GetObject().SetActive(true);
    EXPECT_TRUE(vehicle.canMove);
}

/// The lowest and the highest of a model's triangles that reach into the runner's way, the middle of the lane.
std::pair<float, float> HeightsInTheWay(const engine::Model& model) {
    constexpr float WAY = 0.35f;
    std::pair<float, float> heights{1e9f, -1e9f};
    for (std::size_t node = 0; node < model.nodes.size(); ++node) {
        if (model.nodes[node].mesh == engine::Model::NONE)
            continue;
        for (const engine::Primitive& part : model.meshes.at(model.nodes[node].mesh))
            for (std::size_t i = 0; i < part.indices.size(); i += 3) {
                engine::Extent triangle;
                for (std::size_t corner = i; corner < i + 3; ++corner)
                    triangle.Include(model.restMatrices[node] *
                                     engine::Vec4(part.vertices[part.indices[corner]].position, 1));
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
        if (row.lowest > 0)
            EXPECT_GE(lowest, row.lowest);
        else
            EXPECT_LT(lowest, 0.1f);
        EXPECT_LE(highest, row.highest);
        // Nothing of it stands out of its lane beyond its collider.
        const auto collider = barrier.GetInChildren<engine::BoxCollider>();
        const float halfWidth = collider->Size().x / 2;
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
    for (float z = 0.4f; z < 5.8f; z += 0.05f)
        for (float y = 0.5f; y < 2.1f; y += 0.05f) {
            const engine::Vec3 pixel = camera.WorldToScreenPoint(nose + engine::Vec3(-0.68f, y - 0.08f, z));
            const int x = engine::RoundToInt(pixel.x), row = picture.height - 1 - engine::RoundToInt(pixel.y);
            if (x < 0 || x >= picture.width || row < 0 || row >= picture.height)
                continue;
            const auto colour = picture.At(x, row);
            ++colours[colour[0] / 32 * 64 + colour[1] / 32 * 8 + colour[2] / 32];
            ++seen;
        }
    ASSERT_GT(seen, 1000);
    const int commonest = std::ranges::max(colours | std::views::values);
    EXPECT_LT(commonest, seen / 2);
    van.Destroy();
}

} // namespace
} // namespace test
