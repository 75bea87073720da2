/*
 * Walks the road cell by cell without a run and checks its length, tunnels, scenery, fog,
 * obstacles and pools. Walk does the runner's part by laying a cell ahead, releasing those behind
 * and moving here forward, while Rebuild starts over as after a game. Since the road is always
 * laid four cells ahead of here, a change shows on the last created cell before the walk reaches
 * it. The later tests use long walks to show that tiles and obstacles are reused and not made
 * anew.
 */
#include "engine/base/EnumNames.h"
#include "engine/base/Strings.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Window.h"
#include "engine/saves/Preferences.h"
#include "game/GameTest.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerController.h"
#include "game/track/pools/RoadObjectsPoolController.h"
#include "game/track/road/EnvironmentSelector.h"
#include "game/track/road/RoadController.h"
#include "game/track/road/SegmentManager.h"

namespace game {
namespace {

using enum GameplayRoadTheme;
using testing::ElementsAre;

/// The road of a player who is past the tutorial, walked cell by cell without a run.
class RoadTest : public test::GameTest {
protected:
    RoadTest() {
        Play("until StartMenu; wait 1");
        // Both tutorials are switched off before Rebuild, because the road is laid according to
        // them.
        GameController::GetInstance()->tutorialEnabled = false;
        GameController::GetInstance()->powerUpTutorialEnabled = false;
        road = RoadController::GetInstance();
        Rebuild();
    }

    void Rebuild() {
        GameController::onGameOverScreen.Raise();
        // The old cell may have been released and reused by now, so the walk has to start again
        // from the front of the list.
        here = road->roadCells.front();
        driver->Step(2);
    }

    /// As the runner does it.
    void Walk(int cells) {
        for (int i = 0; i < cells; ++i) {
            road->CreateRandomCell();
            road->ReleaseCells(here);
            here->visited = true;
            here->current = false;
            here = here->GetNext();
            here->visited = here->current = true;
            driver->Step(2);
        }
    }

    std::vector<float> TilesFromHere() const {
        std::vector<float> places;
        // Starts at the current cell and ends where GetNext gives null, so the cell kept behind is
        // not part of the result.
        for (auto cell = here; cell; cell = cell->GetNext())
            places.push_back(cell->mesh->Position().z);
        return places;
    }

    // Tells the city by comparing the tile's model with each city's five models, such as
    // cities/dammam/tile_1. A slot with no child or with several gives no city, so scenery that is
    // missing or was left behind from earlier use fails the comparison too.
    static std::optional<GameplayRoadTheme> SceneryOf(const RoadCell& cell) {
        const auto slot = cell.mesh->GetInChildren<EnvironmentSelector>();
        if (slot->GetObject().ChildCount() != 1)
            return std::nullopt;
        const auto model = slot->GetObject().GetInChildren<engine::ModelRenderer>()->GetModel();
        for (const GameplayRoadTheme city : {Jeddah, Dammam, Al_Kharj, Tabuk, Riyadh})
            for (const char* name : {"tile_1", "tile_2", "tile_3", "tile_4", "tunnel"})
                if (model ==
                    engine::LoadModel(fmt::format("cities/{}/{}", engine::ToLower(engine::EnumName(city)), name)))
                    return city;
        return std::nullopt;
    }

    Ref<RoadController> road;
    Ref<RoadCell> here;
};

TEST_F(RoadTest, KeepsFourCellsAheadAndStartsOverAfterAGame) {
    EXPECT_THAT(TilesFromHere(), ElementsAre(-12, 15, 42, 69, 96));
    Walk(100);
    // After 100 steps the current tile stands at -12 + 100 * 27 = 2688.
    EXPECT_THAT(TilesFromHere(), ElementsAre(2688, 2715, 2742, 2769, 2796));
    // The six are the cell just left, the current one and the four ahead.
    EXPECT_EQ(std::ranges::count(road->roadCells, true, &RoadCell::inUse), 6);

    Rebuild();
    EXPECT_THAT(TilesFromHere(), ElementsAre(-12, 15, 42, 69, 96));
    EXPECT_EQ(here->type, RoadCell::cellType::Opening_Tile);
    for (auto cell = here->GetNext(); cell; cell = cell->GetNext())
        EXPECT_EQ(SceneryOf(*cell), Jeddah);
}

TEST_F(RoadTest, CellsEightToTenAreATunnelWithAnEntranceAndAFoggedExit) {
    // The walk ends on cell seven, so the five pieces listed below are cells seven to eleven.
    Walk(7);
    std::vector<std::string> pieces;
    for (auto cell = here; cell; cell = cell->GetNext()) {
        std::string& shown = pieces.emplace_back(RoadController::IsTunnel(cell->type) ? "tunnel" : "street");
        for (const std::string part : {"frontDirt", "backDirt", "fogController"})
            if (const auto object = cell->mesh->Find(part); object && object->IsActive())
                shown += " " + part;
    }
    EXPECT_THAT(pieces, ElementsAre("street", "tunnel frontDirt", "tunnel", "tunnel backDirt fogController", "street"));

    const auto fog = engine::FindComponent<TunnelFogController>()->GetComponent<engine::Billboard>();
    // The haze fades over the last unit before distance 10: its alpha is the distance minus 10,
    // which gives 0.5 at 10.5.
    for (const auto& [distance, alpha] : {std::pair(11.0f, 1.0f), {10.5f, 0.5f}, {10.0f, 0.0f}}) {
        // Above the trains, which would push the runner away.
        GameController::Runner()->GetObject().SetPosition({0, 6, fog->GetObject().Position().z - distance});
        driver->Step();
        EXPECT_FLOAT_EQ(fog->color.a, alpha);
    }
}

TEST_F(RoadTest, ATunnelOpensOntoTheStreetAndTheSky) {
    Walk(7);
    Object& haze = engine::FindComponent<TunnelFogController>()->GetObject();
    // On the road, in the plane of the way out.
    const Vec3 exit = haze.Parent()->TransformPoint({0, 1.62f, 27});
    engine::Camera& camera = *engine::Camera::Main();
    camera.fieldOfView = 75;
    camera.GetObject().SetPosition(exit + Vec3(0, 4.5f, -20));
    camera.GetObject().LookAt(exit + Vec3(0, 3, 0));
    // How much the picture varies inside the way out, whose sides stand at x ±4.1.
    const auto variety = [&] {
        const engine::Bitmap picture = driver->GetWindow().Capture();
        // The corners stay at x ±3, inside the sides, so the walls of the tunnel add nothing to
        // the measured variation.
        const Vec3 low = camera.WorldToScreenPoint(exit + Vec3(-3, 2.5f, 0));
        const Vec3 high = camera.WorldToScreenPoint(exit + Vec3(3, 9, 0));
        double sum = 0, squares = 0;
        int count = 0;
        for (int y = engine::RoundToInt(low.y); y < engine::RoundToInt(high.y); ++y)
            for (int x = engine::RoundToInt(low.x); x < engine::RoundToInt(high.x); ++x) {
                // Screen points count rows from the bottom and the bitmap from the top, so y = 0
                // reads the last row, height - 1.
                const auto pixel = picture.At(x, picture.height - 1 - y);
                const double light = 0.3 * pixel[0] + 0.59 * pixel[1] + 0.11 * pixel[2];
                sum += light;
                squares += light * light;
                ++count;
            }
        // The standard deviation of brightness, as the root of the mean square less the squared
        // mean. A plain surface gives 0.
        return std::sqrt(squares / count - std::pow(sum / count, 2));
    };
    // At its thickest, the haze may brighten the street beyond but not blot it out.
    const double seen = variety();
    haze.SetActive(false);
    const double beyond = variety();
    // Makes sure that there is a street to see at all, since the comparison below would mean
    // little against an almost even picture.
    EXPECT_GT(beyond, 10);
    EXPECT_GT(seen, beyond / 2);
}

TEST_F(RoadTest, StartsInTheChosenCityAndThenFollowsTheSequence) {
    engine::Preferences::SetInt("Environment", static_cast<int>(Tabuk));
    road->SetRoadData({.sequence = "J,D,,R"});
    // Empty data must leave the sequence set just before in force, as the stretches below still
    // follow it.
    road->SetRoadData({});
    Rebuild();
    EXPECT_EQ(engine::Atmosphere::Current().skyline, engine::LoadModel("cities/tabuk/skyline"));

    // The chosen city takes the first stretch and the sequence follows. Its blank third entry
    // repeats Dammam, and after Riyadh it begins again with Jeddah.
    const std::vector stretches{Tabuk, Jeddah, Dammam, Dammam, Riyadh, Jeddah};
    for (int cell = 1; cell <= 72; ++cell) {
        Walk(1);
        // A stretch is 12 cells long: cells 1 to 12 give index 0, cell 13 gives 1 and cell 72
        // gives 5, the last entry.
        ASSERT_EQ(SceneryOf(*here), stretches.at((cell - 1) / 12)) << "cell " << cell;
    }

    engine::Preferences::SetInt("Environment", 77);
    Rebuild();
    EXPECT_EQ(SceneryOf(*here->GetNext()), Jeddah);
}

TEST_F(RoadTest, AnObstacleClearedForADropDoesNotVanishLaterFromAnotherCell) {
    // Finds an obstacle standing exactly at the start of the newest cell, or null when that row is
    // empty.
    const auto firstRowObstacle = [&] {
        const auto cell = road->lastCreatedCell();
        const auto found = std::ranges::find(cell->obstacleObject, cell->position.z,
                                             [](const Ref<Object>& obstacle) { return obstacle->Position().z; });
        return found != cell->obstacleObject.end() ? *found : nullptr;
    };
    int drops = 0;
    for (int i = 0; i < 150; ++i) {
        Walk(1);
        if (const auto obstacle = firstRowObstacle()) {
            // Called for its side effect: making room for three pickups in a row switches off the
            // obstacle in their way.
            road->lastCreatedCell()->GetSegmentManager()->GetThreeSequentialPositions();
            EXPECT_FALSE(obstacle->IsActive());
            ++drops;
        }
        // Checked after each step, because a cleared obstacle can be lent to a later cell. If the
        // old cell still listed it, its release would hide the obstacle there, or its position
        // would lie beyond the old cell's end.
        for (const RoadCell& cell : road->roadCells)
            for (const auto& obstacle : cell.obstacleObject)
                ASSERT_TRUE(obstacle->IsActive() && obstacle->Position().z < cell.position.z + RoadCell::LENGTH);
    }
    // Shows that the walk did meet obstacles to clear, without which the checks inside the branch
    // would never have run.
    EXPECT_GT(drops, 0);
}

TEST_F(RoadTest, TheGridHandsOutWhatObstaclesLeaveFree) {
    Object& tile = *RoadObjectsPoolController::GetInstance()
                        ->FetchTile(RoadCell::cellType::I_Tile_Type_1_Variation_1)
                        ->templateInstance();
    const auto grid = tile.GetInChildren<SegmentManager>();
    // The obstacle starts at point 0 and is 3 rows long, and a row has three points, so it covers
    // 0, 3 and 6.
    grid->GetSegmentController()->OnObstacleSpawn(tile, 0, 3);
    // Five rows from point 23 would run past the end of the tile, so just 23 and 26 are taken.
    // That leaves 27 - 5 = 22 free.
    grid->GetSegmentController()->OnObstacleSpawn(tile, 23, 5);
    std::vector<int> free;
    grid->GetAllFreeLanes(free);
    EXPECT_THAT(free, testing::SizeIs(22));
    EXPECT_THAT(free, testing::Each(testing::Not(testing::AnyOf(0, 3, 6, 23, 26))));

    EXPECT_EQ(grid->GetFreePosition(), Vec3(0, 0, 3));
    // With the call above, these 21 use up all 22 free points, so a point is not handed out twice
    // and the next call finds none.
    for (int i = 1; i < 22; ++i)
        grid->GetFreePosition();
    EXPECT_EQ(grid->GetFreePosition(), SegmentManager::NO_POINT);
    // Point 26 is row 8, lane 2, since 8 * 3 + 2 = 26. Rows are 3 apart, which puts it at z = 24,
    // with the right lane at x = 1.5.
    EXPECT_EQ(grid->GetCellIndexPosition(26), Vec3(1.5f, 0, 24));
    EXPECT_EQ(grid->GetCellIndexPosition(28), SegmentManager::NO_POINT);
}

TEST_F(RoadTest, DustRisesWithAlKharjAtCellThirtySevenAndSettlesAfterTheGame) {
    const auto fogStart = [] { return engine::Atmosphere::Current().fog.start; };
    const float clear = fogStart();
    // The newest cell is four ahead of the walk, so 32 steps bring it to cell 36, the last one
    // before the change.
    Walk(32);
    EXPECT_EQ(SceneryOf(*road->lastCreatedCell()), Dammam);
    EXPECT_EQ(fogStart(), clear);
    Walk(1);
    EXPECT_EQ(road->lastCreatedCell()->position.z, -12 + 37 * RoadCell::LENGTH);
    EXPECT_EQ(SceneryOf(*road->lastCreatedCell()), Al_Kharj);
    // The fog moves closer as soon as the first Al_Kharj cell is laid, while the walk itself is
    // still at cell 33.
    EXPECT_LT(fogStart(), clear);
    Rebuild();
    EXPECT_EQ(fogStart(), clear);
}

TEST_F(RoadTest, PoolsCanBeTakenDownAndBuiltAgainInStages) {
    const auto pools = RoadObjectsPoolController::GetInstance();
    const int objects = driver->GetWorld().ObjectCount();
    pools->CleanUp();
    // Objects disappear over the following frames and not within CleanUp itself, so the count is
    // taken after some steps.
    driver->Step(6);
    EXPECT_LT(driver->GetWorld().ObjectCount(), objects - 1000);
    EXPECT_EQ(pools->FetchObstacle(ObstacleCategory::Jump, ObstacleLengthEnum::LengthOne), nullptr);

    pools->CreatePools(true);
    // The pools are filled over several frames, so nothing should be fetched before themeReady
    // turns true.
    EXPECT_FALSE(pools->themeReady());
    driver->Step(6);
    EXPECT_TRUE(pools->themeReady());
    EXPECT_TRUE(pools->CanFetchTile(RoadCell::cellType::I_Tile_OpeningTile));
    EXPECT_NE(pools->FetchObstacle(ObstacleCategory::Jump, ObstacleLengthEnum::LengthOne), nullptr);
}

TEST_F(RoadTest, ALongRoadIsLaidFromTheTilesMadeAtTheStart) {
    using enum RoadCell::cellType;
    Walk(400);
    const auto pools = RoadObjectsPoolController::GetInstance();
    for (int type = static_cast<int>(I_Tile_Type_Metro_Variation_1);
         type <= static_cast<int>(I_Tile_Type_4_Variation_3); ++type) {
        const StaticModel_Pool& pool = *pools->GetPool(static_cast<RoadCell::cellType>(type));
        // A pool that runs dry adds items beyond itemsMax, so equal numbers mean that no tile had
        // to be made during the walk.
        EXPECT_EQ(pool.items().size(), pool.itemsMax()) << "cell type " << type;
    }
}

TEST_F(RoadTest, TheNumberOfObjectsStopsGrowing) {
    // Half an hour of running, and a whole number of rounds of both the platforms and the cities.
    constexpr int STRETCH = 8 * 13 * 12;
    Walk(STRETCH);
    const int settled = driver->GetWorld().ObjectCount();
    // Half a stretch is 624 cells, still a whole number of 12 cell city stretches. The count
    // before it is taken after the long walk, so the growth of the pools up to their usual size is
    // left out.
    Walk(STRETCH / 2);
    // A pool may still meet a peak that it has never seen, and grow by a tile or an obstacle.
    EXPECT_NEAR(driver->GetWorld().ObjectCount(), settled, 50);
}

} // namespace
} // namespace game
