/*
 * Colours the three hull materials and registers the boss's templates with the library. The
 * explosion and the splash are built here from particle systems; the boss, its chest and its pool
 * have builders of their own.
 */
#include "content/boss/BossContent.h"

#include "content/Directions.h"
#include "content/Library.h"
#include "content/WorldKit.h"
#include "game/feedback/KOB_FX.h"

namespace hh::content {
namespace {

using Emitter = ParticleSettings::Emitter;
using Look = ParticleSettings::Look;

// Changes the material held under that name, so whoever wants the colour has to fetch it by the
// same name.
void StyleHull(std::string_view name, const Color& color) {
    const MaterialPtr hull = Material::Shared(name);
    hull->color = color;
    hull->gloss = 0.6f;
    hull->glow = 0.2f;
}

/// A fireball in the root, with sparks round it.
void BuildExplosion(SceneObject& root) {
    // The discs drift upwards and swell to full size in the first quarter of their life before
    // they shrink to nothing. The sparks leave at 12 to 22 against the discs' 5 to 11, so they
    // break out of the fireball, and then fall.
    root.Add<ParticleSystem>(ParticleSettings{
        .duration = 0.1f,
        .burst = 5,
        .emitter = Emitter::Sphere,
        .radius = 4,
        .lifetime = {0.3f, 0.55f},
        .speed = {5, 11},
        .size = {2.4f, 4.2f},
        .acceleration = {0, 8, 0},
        .look = Look::Disc,
        .palette = {Color::Hex(0xFF7A29), Color::Hex(0xFFD447), Color::Hex(0xFFF6DC), Color::Hex(0x59607A)},
        .sizeOverLife = {{0, 0.3f}, {0.25f, 1}, {1, 0}}});
    AddEffect(root, "Sparks",
              {.duration = 0.1f,
               .burst = 4,
               .emitter = Emitter::Sphere,
               .lifetime = {0.4f, 0.7f},
               .speed = {12, 22},
               .size = {0.7f, 1.3f},
               .spin = {-360, 360},
               .acceleration = {0, -15, 0},
               .look = Look::Star,
               .startColor = Color::Hex(0xFFE066),
               .sizeOverLife = {{0, 1}, {1, 0}}});
    root.Add<KOB_FX>();
}

// With a pull of 42, a drop that leaves straight up at 30 climbs 30 * 30 / 84, about 10.7 units,
// in 0.7 seconds; one at 14 climbs about 2.3. Change speed and pull together to keep the height.
ParticleSettings Spray(int count, float coneAngle, FloatRange speed) {
    return {.duration = 0.1f,
            .burst = count,
            .coneAngle = coneAngle,
            .radius = 3.2f,
            .lifetime = {0.7f, 1.2f},
            .speed = speed,
            .size = {0.5f, 1.5f},
            .acceleration = {0, -42, 0},
            .look = Look::Disc,
            .palette = {kWhite, kWhite, Color::Hex(0xC4F3FF), Color::Hex(0x7ADCFF)},
            .sizeOverLife = {{0, 1}, {0.6f, 0.8f}, {1, 0.1f}}};
}

/// Foam at the root, which is put in front of the boss, and a crown of spray round the boss itself.
void BuildSplash(SceneObject& root) {
    // The cone angle of 0 plays no part, as the emitter is switched to a sphere on the next line.
    ParticleSettings foam = Spray(24, 0, {3, 9});
    foam.emitter = Emitter::Sphere;
    foam.radius = 1.5f;
    root.Add<ParticleSystem>(foam);
    // The root is at the height of the boss's middle, so both are lowered by that much to rise
    // from its foot, and moved 3 along z to get back to the boss. The cone of 12 degrees makes a
    // tall jet, that of 48 a wide ring.
    AddEffect(root, "Column", Spray(90, 12, {14, 30}), {0, -kBossMiddle, 3}, kUpwards);
    AddEffect(root, "Crown", Spray(110, 48, {12, 22}), {0, -kBossMiddle, 3}, kUpwards);
    root.Add<KOB_FX>();
}

}  // namespace

void RegisterBoss(Library& library) {
    StyleHull("Materials/Boss/Rascal", Color::Hex(0x9B6BF2));
    StyleHull("Materials/Boss/Raider", Color::Hex(0x4DB86B));
    StyleHull("Materials/Boss/King", Color::Hex(0x6F76A3));

    // With a minimum of 0, no copies have to be kept ready.
    constexpr PoolSettings kOnDemand{.minCount = 0};
    library.AddPooled(GameTags::Boss, "Boss", BuildBoss, kOnDemand);
    library.AddPooled(GameTags::Misc, "BossChest", BuildBossChest, kOnDemand);
    library.AddPooled(GameTags::Misc, "BossMultiplierEnd", BuildBossPool, kOnDemand);
    library.AddPooled(GameTags::Misc, "BossTouched", BuildExplosion, kOnDemand);
    library.AddPooled(GameTags::Misc, "WaterSurfaceSplashSmall", BuildSplash, kOnDemand);
}

}  // namespace hh::content
