/*
 * Tests small helpers that react to the state of the game: shadows that depend on the frame rate,
 * icon lookup, effects that return to the pool, particles that ignore a stopped clock, and links
 * read from settings. Each test builds just the objects it needs and lets time pass where the
 * result is not immediate.
 */
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Light.h"
#include "engine/storage/Settings.h"
#include "game/base/ObjectPool.h"
#include "game/feedback/GenericHelperMethods.h"
#include "game/feedback/KOB_FX.h"
#include "game/feedback/ShadowChecker.h"
#include "game/feedback/SpritesManager.h"
#include "game/ui/UnscaledTimeParticle.h"
#include "support/EngineTest.h"

namespace hh {
namespace {

using HelpersTest = EngineTest;

TEST_F(HelpersTest, ShadowsGoBelowTwentyFiveFramesASecond) {
    for (const int rate : {24, 25}) {
        hostOptions.framesPerSecond = rate;
        StartApplication();
        SceneObject& sun = SceneObject::Create("Sun");
        const Light& light = sun.Add<Light>();
        sun.Add<ShadowChecker>();
        // The decision falls about five seconds after the start: at 4.8 the shadows are still on,
        // and by 5.3 they are off at 24 frames a second but stay on at 25.
        RunFor(4.8);
        EXPECT_TRUE(light.shadows);
        RunFor(0.5);
        EXPECT_EQ(light.shadows, rate == 25);
    }
}

TEST_F(HelpersTest, AnUnknownIconIsTheEmptyOneOrNone) {
    auto& sprites = SpritesManager::Instance();
    sprites.allSprites = {Sprite::Load("Icons/Coin.svg")};
    EXPECT_EQ(sprites.GetUIIconFor("Coin").name, "Coin");
    // Names are matched by case, so "coin" finds nothing and gives a sprite without a texture
    // until an EmptyIcon is in the list.
    EXPECT_EQ(sprites.GetUIIconFor("coin").texture, nullptr);
    sprites.allSprites.push_back(Sprite::Load("Icons/EmptyIcon.svg"));
    EXPECT_EQ(sprites.GetUIIconFor("coin").name, "EmptyIcon");
}

TEST_F(HelpersTest, AnEffectReturnsToThePoolWhenItsParticlesAreGone) {
    Templates::Register("Puff", [](SceneObject& root) {
        auto& settings = root.Add<ParticleSystem>().settings;
        settings.duration = 0.1f;
        settings.burst = 3;
        // The burst lives for half a second, so the effect is still in use after 0.4 seconds and
        // has been returned by 0.7.
        settings.lifetime = {0.5f, 0.5f};
        root.Add<KOB_FX>();
    });
    auto& pool = ObjectPool::Instance();
    pool.assetDetails = {{"Puff", "FX", "Puff", {}}};
    pool.Init([] {});
    Step(3);
    pool.Take<KOB_FX>(GameTags::FX, "Puff").Initialize();
    RunFor(0.4);
    EXPECT_EQ(pool.CountInUse(), 1);
    RunFor(0.3);
    EXPECT_EQ(pool.CountInUse(), 0);
}

TEST_F(HelpersTest, AnUnscaledEffectKeepsRealTimeOnlyWhileTheGameStandsStill) {
    // After one real second the particle is 1 old at scale 0 and at scale 1, but 0.5 old at scale
    // 0.5: slow motion still slows it.
    for (const auto& [scale, age] : {std::pair(0.0f, 1.0f), std::pair(0.5f, 0.5f), std::pair(1.0f, 1.0f)}) {
        Time::SetScale(scale);
        auto& effect =
            SceneObject::Create("Effect").Add<ParticleSystem>(ParticleSettings{.burst = 1, .lifetime = {5, 5}});
        effect.Object().Add<UnscaledTimeParticle>();
        effect.Play();
        RunFor(1);
        ASSERT_EQ(effect.Particles().size(), 1u);
        EXPECT_NEAR(effect.Particles()[0].age, age, 0.05f) << scale;
    }
}

TEST_F(HelpersTest, OnlyALinkThatIsSetOpens) {
    auto& helper = SceneObject::Create("Helper").Add<GenericHelperMethods>();
    Settings::SetString(GenericHelperMethods::kStoreLinkKey, "https://example.org/game");
    helper.OpenGameLinkToRate();
    // No address has been stored for this page, so the call must not reach the host.
    helper.OpenFBPage();
    EXPECT_THAT(host->Recorded().openedUrls, testing::ElementsAre("https://example.org/game"));
}

}  // namespace
}  // namespace hh
