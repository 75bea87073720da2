/*
 * Tests which objects a camera sees, how points map between world and screen, and how a window
 * that is too wide is cut down. Everything happens far down the road, at z 100,000, where careless
 * float arithmetic would show.
 */
#include "engine/render/Camera.h"

#include "engine/input/Input.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Window.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class CameraTest : public test::EngineTest {
protected:
    static constexpr Vec3 EYE{0, 0, 100'000};

    CameraTest() { Screen::SetSize({540, 960}); }

    // Moves the car before asking, so each call stands on its own and leaves the car at the new
    // place.
    bool SeesCarAt(const Vec3& offset) {
        car.SetPosition(EYE + offset);
        return car.Get<ModelRenderer>()->IsVisible();
    }

    Camera& camera = *Load(R"(<Object position="0 0 100000"><Camera farClip="100"/></Object>)").Get<Camera>();
    Object& car = Load(R"(<Object layer="Obstacle"><ModelRenderer model="obstacles/car_red"/></Object>)");
};

TEST_F(CameraTest, VisibilityIsFrustumAndMask) {
    EXPECT_TRUE(SeesCarAt({0, 0, 99}));
    // The centre is behind the eye, but part of the car still reaches into view. At 5 behind,
    // nothing does.
    EXPECT_TRUE(SeesCarAt({0, -0.5f, -1}));
    for (const Vec3 outside : {Vec3(0, 0, 102), Vec3(0, 0, -5), Vec3(10, 0, 20), Vec3(0, 16, 20)})
        EXPECT_FALSE(SeesCarAt(outside));

    camera.cullingMask = LayerMask::All().Without(car.GetLayer());
    EXPECT_FALSE(SeesCarAt({0, 0, 20}));
    camera.cullingMask = LayerMask::All();
    car.SetActive(false);
    EXPECT_FALSE(SeesCarAt({0, 0, 20}));
}

// A car 60 up and 80 ahead is out of view in a flat world, and the downward bend brings it in.
// Culling by unbent positions would drop it wrongly.
TEST_F(CameraTest, CullingAllowsForTheBend) {
    EXPECT_FALSE(SeesCarAt({0, 60, 80}));
    WorldBend::Current().curve = {0, -0.01f};
    EXPECT_TRUE(SeesCarAt({0, 60, 80}));
}

TEST_F(CameraTest, ScreenPointsHaveXRightAndYUpAndMapBack) {
    WorldBend::Current().curve = {0, -0.001f};
    const Vec3 point = EYE + Vec3(1, 2, 20);
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 onScreen = camera.WorldToScreenPoint(point);
        // Half of the 540 by 960 screen: a point to the right and above must land beyond the
        // centre on both axes. The depth stays the unbent distance of 20.
        EXPECT_GT(onScreen.x, 270);
        EXPECT_GT(onScreen.y, 480);
        EXPECT_FLOAT_EQ(onScreen.z, 20);
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(onScreen), point), 0.01f);
    }
}

TEST(WindowTest, OnlyAWideWindowIsLetterboxed) {
    EXPECT_EQ(Window::Letterbox({540, 1200}).size, glm::ivec2(540, 1200));
    // The width becomes three quarters of the height, 1080 * 3 / 4 = 810, and the rest is split
    // evenly: (1920 - 810) / 2 = 555 on each side.
    EXPECT_EQ(Window::Letterbox({1920, 1080}).size, glm::ivec2(810, 1080));
    EXPECT_EQ(Window::Letterbox({1920, 1080}).origin, glm::ivec2(555, 0));
}

} // namespace
} // namespace engine
