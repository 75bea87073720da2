/*
 * Each test loads a small object from markup, advances the clock with Run or Step, and compares
 * the object's transform, activity or drawing state with exact figures or narrow bounds.
 * Components that answer to events are driven by raising the game's static events directly. The
 * order and length of the time steps matter, because many expected values are positions at a
 * certain moment.
 */
#include "engine/render/ModelRenderer.h"
#include "game/core/flow/GameController.h"
#include "game/hud/run/UIHandler.h"
#include "game/track/obstacles/Obstacles.h"
#include "game/track/powerups/PowerupSpawnController.h"
#include "game/track/road/RoadTutorialController.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// The track's small components, each on an object of its own.
using SceneryTest = test::EngineTest;

TEST_F(SceneryTest, AFigureWalksBothLegsAndStartsOverUntilItIsHidden) {
    Object& figure = Load(R"(<Object component="PeoplePositionController" startDelay="1"
                                     initFrom="1 0 0" initTo="3 0 0" targetTo="3 0 4"/>)");
    Run(0.9f);
    EXPECT_EQ(figure.Position(), Vec3(1, 0, 0));
    // The clock now stands at 2.5 s. The first leg has ended at x 3, and the second is about half
    // done, 2 of its 4 units along z.
    Run(1.6f);
    EXPECT_EQ(figure.Position().x, 3);
    EXPECT_NEAR(figure.Position().z, 2, 0.3f);
    Run(0.65f);
    EXPECT_EQ(figure.Position(), Vec3(1, 0, 0));

    Run(0.5f);
    figure.SetActive(false);
    const Vec3 hiddenAt = figure.Position();
    // An x above 1 shows that the figure was already walking when it was hidden, so standing still
    // for this second is not just a start delay.
    Run(1);
    EXPECT_GT(hiddenAt.x, 1);
    EXPECT_EQ(figure.Position(), hiddenAt);
}

TEST_F(SceneryTest, ShadowsAndTheSkyboxFollowTheMenu) {
    const Object& shadow = Load(R"(<Object component="PeopleShadowController"/>)");
    const Object& skybox = Load(R"(<Object component="SkyboxPositionManager"/>)");
    UIHandler::onTapToStart.Raise();
    EXPECT_FALSE(shadow.IsActive());
    GameController::ResetGameDetail.Raise();
    EXPECT_TRUE(shadow.IsActive());
    EXPECT_EQ(skybox.Position().y, -4.5f);
}

TEST_F(SceneryTest, SwayWaterAndShieldKeepMovingWithinTheirBounds) {
    const Object& palm = Load(R"(<Object component="Tilt"/>)");
    const auto model = [](std::string_view component) {
        return Load(fmt::format(R"(<Object component="ModelRenderer {}" model="obstacles/ramp"/>)", component))
            .Get<engine::ModelRenderer>();
    };
    const auto water = model("FountainAnimation");
    const auto shield = model("ShieldRotator");

    std::set<float> leans, offsets, alphas;
    for (int step = 0; step < 12 * 60; ++step) {
        Step();
        // glm::angle has no sign, so leans to either side land in one range that starts at 0.
        leans.insert(glm::degrees(glm::angle(palm.Rotation())));
        offsets.insert(water->textureOffset.y);
        alphas.insert(shield->tint.a);
    }
    // A std::set is sorted, so begin is the smallest value seen and rbegin the largest.
    EXPECT_NEAR(*leans.rbegin(), 9, 0.2f);
    EXPECT_NEAR(*offsets.rbegin(), 0.99f, 0.01f);
    EXPECT_EQ(*offsets.begin(), 0);
    EXPECT_NEAR(*alphas.begin(), 0.25f, 0.04f);
    EXPECT_EQ(*alphas.rbegin(), 1);
}

TEST_F(SceneryTest, OneVehicleThatStopsHaltsEveryWheel) {
    const Object& wheel = Load(R"(<Object component="ObstacleWheleRotate"/>)");
    Run(0.5f);
    const Quat turned = wheel.Rotation();
    EXPECT_NEAR(glm::degrees(glm::angle(turned)), 50, 2);
    // The wheel is attached to no vehicle here and must stop all the same.
    Obstacles::onObstacleStoppedMoving.Raise(false);
    Run(0.5f);
    EXPECT_EQ(wheel.Rotation(), turned);
}

TEST_F(SceneryTest, ATileOffersEachOfItsPowerUpPlacesAndShowsItsFirstTheme) {
    const Object& tile = Load(R"(<Object component="PowerupSpawnController ThemeSelector" position="0 0 50">
                                   <Object id="spawnPosition themesObjs" name="first" position="1 0 0" active="false"/>
                                   <Object id="spawnPosition" position="2 0 0"/>
                                 </Object>)");
    std::set<float> places;
    // The draws collect in a set, so the check holds in whatever order the two places come.
    for (int draw = 0; draw < 30; ++draw)
        places.insert(tile.Get<PowerupSpawnController>()->GetPosition().x);
    EXPECT_THAT(places, testing::ElementsAre(1, 2));
    EXPECT_TRUE(tile.Find("first")->IsActive());
}

TEST_F(SceneryTest, RoadHintsFireOnceAndInRisingOrder) {
    static Global<std::vector<int>> fired;
    RoadTutorialController::OnRoadTutorialTriggered.Add(
        [](int hint, RoadCell::cellDirection) { fired->push_back(hint); });
    // The first 2 fires, 1 lies below it, the second 2 is a repeat, and 3 rises again, which
    // leaves 2 and 3.
    for (const int hint : {2, 1, 2, 3})
        RoadTutorialController::TriggerTutorialIfNotShownYet(hint, RoadCell::cellDirection::north);
    EXPECT_THAT(*fired, testing::ElementsAre(2, 3));
}

} // namespace
} // namespace game
