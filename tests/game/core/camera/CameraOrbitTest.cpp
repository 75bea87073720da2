/*
 * Checks where an orbiting camera stands and looks after a quarter turn.
 */
#include "support/EngineTest.h"

namespace {

using CameraOrbitTest = test::EngineTest;

TEST_F(CameraOrbitTest, CirclesItsTargetAndLooksAtIt) {
    const engine::Object& camera = *Load(R"(
        <Object>
          <Object id="target" position="10 0 0"/>
          <Object name="Eye" component="Camera_Orbit" orbitDistance="4" orbitHeight="3" orbitSpeed="90"/>
        </Object>)")
                                        .Find("Eye");
    Run(1);
    EXPECT_LT(glm::distance(camera.Position(), engine::Vec3(10, 3, 4)), 0.01f);
    // From (10, 3, 4) to the target at (10, 0, 0) is (0, -3, -4), of length 5, hence (0, -0.6,
    // -0.8).
    EXPECT_LT(glm::distance(camera.Forward(), engine::Vec3(0, -0.6f, -0.8f)), 0.01f);
}

} // namespace
