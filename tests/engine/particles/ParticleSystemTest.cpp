/*
 * Tests when and where particles appear, how many there are and when a system counts as finished,
 * for a burst with a child system and for a loop.
 */
#include "engine/particles/ParticleSystem.h"
#include "support/EngineTest.h"

namespace hh {
namespace {

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, ABurstStartsWhereTheEffectWasPlacedAndPlaysOutWithItsChildren) {
    SceneObject& root = SceneObject::Create("Effect");
    auto& flash = root.Add<ParticleSystem>(ParticleSettings{.duration = 0.1f, .burst = 5, .lifetime = {0.2f, 0.2f}});
    auto& smoke = root.AddChild("Smoke").Add<ParticleSystem>(
        ParticleSettings{.duration = 0.1f, .burst = 50, .maxParticles = 8, .lifetime = {1, 1}});
    // A copy of the generator. At the end both give the same value only if the particles drew
    // nothing from the shared one.
    Random untouched = Random::Shared();

    flash.Play();
    // Moved after `Play` but before the first step, and the burst must appear here.
    root.SetPosition({100, 0, 0});
    Step();
    ASSERT_EQ(flash.Particles().size(), 5u);
    EXPECT_NEAR(flash.Particles()[0].position.x, 100, 1);
    // The limit of 8 cuts the burst of 50.
    EXPECT_EQ(smoke.Particles().size(), 8u);

    RunFor(0.5);
    EXPECT_TRUE(flash.Particles().empty());
    // Its own particles are gone after 0.2 s, but the smoke lives for 1 s, and the parent plays as
    // long as its child.
    EXPECT_TRUE(flash.IsPlaying());
    RunFor(0.6);
    EXPECT_FALSE(flash.IsPlaying());
    EXPECT_EQ(Random::Shared().Value(), untouched.Value());
}

TEST_F(ParticleSystemTest, ALoopKeepsItsRateUntilItIsStoppedAndForgetsAllWhenDisabled) {
    SceneObject& root = SceneObject::Create("Effect");
    auto& stream = root.Add<ParticleSystem>(
        ParticleSettings{.duration = 0.3f, .looping = true, .playOnEnable = true, .rate = 25, .lifetime = {9, 9}});
    RunFor(2);
    stream.Stop();
    RunFor(1);
    // 25 a second for 2 s make 50. None dies within its 9 s, and none is added after `Stop`.
    EXPECT_NEAR(stream.Particles().size(), 50, 1);

    root.SetActive(false);
    EXPECT_FALSE(stream.IsPlaying());
}

}  // namespace
}  // namespace hh
