/*
 * Tests the life of particle effects by running game time past their lifetimes and counting what
 * is left.
 */
#include "engine/render/ParticleEffect.h"

#include "engine/base/Random.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using ParticleEffectTest = test::EngineTest;

TEST_F(ParticleEffectTest, ABurstDestroysItsObjectAndLeavesTheGamesRandomSourceAlone) {
    Random::Seed(7);
    // The first value after the seed. Getting the same one after the effect has run shows that it
    // drew none from the shared source.
    const float expected = Random::Value();
    Random::Seed(7);

    const Ref<Object> sparks =
        Load(R"(<Object><ParticleEffect burst="12" lifetime="0.5" destroyWhenDone="true"/></Object>)");
    Run(0.4f);
    EXPECT_EQ(sparks->Get<ParticleEffect>()->ParticleCount(), 12);
    Run(0.2f);
    EXPECT_FALSE(sparks);
    EXPECT_EQ(Random::Value(), expected);
}

TEST_F(ParticleEffectTest, ALoopKeepsItsRateUntilStopped) {
    const auto dust =
        Load(R"(<Object><ParticleEffect rate="20" lifetime="1" loop="true"/></Object>)").Get<ParticleEffect>();
    Run(5);
    // 20 a second, each living one second, settle at about 20.
    EXPECT_NEAR(dust->ParticleCount(), 20, 1);
    dust->Stop();
    // Stopping only ends the supply: the last particles live on for up to a second, so the effect
    // still plays after 0.5 and is done after 1.1.
    Run(0.5f);
    EXPECT_TRUE(dust->IsPlaying());
    Run(0.6f);
    EXPECT_FALSE(dust->IsPlaying());
}

} // namespace
} // namespace engine
