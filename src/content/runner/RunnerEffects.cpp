/*
 * Describes each particle effect as a plain settings value; nothing is created or played here. The
 * builders of the player, the character and the scoops pass such values to AddEffect along with a
 * place and often a direction. Fields that are left out keep the defaults of ParticleSettings.
 */
#include "content/runner/RunnerEffects.h"

namespace hh::content {
namespace {

using Emitter = ParticleSettings::Emitter;
using Look = ParticleSettings::Look;

constexpr Color kGold = Color::Hex(0xFFE066);

// Pairs of age, as a share of the lifetime, and factor: a particle of size 0.9 is still 0.72 at
// half its life and shrinks to nothing in the second half.
Curve Shrinking() { return {{0, 1}, {0.5f, 0.8f}, {1, 0}}; }
// Zero at both ends, so that no streak pops in or out: over half a second it takes 0.125 seconds
// to appear and 0.1 to go.
Curve FadingInAndOut() { return {{0, 0}, {0.25f, 0.85f}, {0.8f, 0.85f}, {1, 0}}; }

}  // namespace

ParticleSettings ColorSplash() {
    return {.duration = 0.6f,
            .burst = 36,
            .emitter = Emitter::Sphere,
            .radius = 1,
            .worldSpace = false,
            .lifetime = {0.35f, 0.6f},
            .speed = {8, 16},
            .size = {0.4f, 0.9f},
            .acceleration = {0, -6, -20},
            .drag = 3,
            .look = Look::Disc,
            .sizeOverLife = Shrinking()};
}

// About 90 * 0.5 = 45 lines are alive at once. Even a slow, short-lived one goes 60 * 0.45 = 27
// units, just over the 26 at which BuildPlayer puts the emitter ahead.
ParticleSettings SpeedLines() {
    return {.looping = true,
            .rate = 90,
            .emitter = Emitter::Box,
            .boxSize = {22, 10, 6},
            .worldSpace = false,
            .lifetime = {0.45f, 0.55f},
            .speed = {60, 85},
            .size = {0.07f, 0.14f},
            .look = Look::Streak,
            .streakLength = 0.08f,
            .alphaOverLife = FadingInAndOut()};
}

ParticleSettings FeverRush() {
    // Starts as a copy, so a change to the rate, speed or look of SpeedLines shows here too.
    ParticleSettings rush = SpeedLines();
    rush.boxSize = {16, 26, 4};
    rush.lifetime = {0.25f, 0.3f};
    rush.size = {0.04f, 0.08f};
    return rush;
}

ParticleSettings FeverFire() {
    return {.looping = true,
            .rate = 110,
            .coneAngle = 18,
            .radius = 0.9f,
            .worldSpace = false,
            .lifetime = {0.25f, 0.45f},
            .speed = {6, 11},
            .size = {0.9f, 1.6f},
            .acceleration = {0, 8, -10},
            .additive = true,
            .palette = {Color::Hex(0xFF5A1F), Color::Hex(0xFF9A26), kGold},
            .sizeOverLife = Shrinking()};
}

// The box is as wide as the tray, 2 * kHalfWidth = 3.4 in Peelers.cpp, and has to change with it.
ParticleSettings ScoopSparks() {
    return {.looping = true,
            .rate = 120,
            .emitter = Emitter::Box,
            .boxSize = {3.4f, 0.1f, 0.1f},
            .worldSpace = false,
            .lifetime = {0.2f, 0.4f},
            .speed = {7, 14},
            .size = {0.12f, 0.24f},
            .acceleration = {0, -25, -20},
            .look = Look::Streak,
            .streakLength = 0.04f};
}

// Leaves worldSpace at its default, as Shockwave does, where the other effects turn it off.
ParticleSettings KickSparks() {
    return {.duration = 0.8f,
            .burst = 48,
            .emitter = Emitter::Sphere,
            .radius = 0.5f,
            .lifetime = {0.4f, 0.8f},
            .speed = {12, 30},
            .size = {0.5f, 1.2f},
            .spin = {-360, 360},
            .acceleration = {0, -10, 12},
            .drag = 3,
            .look = Look::Star,
            .palette = {kWhite, kGold},
            .sizeOverLife = Shrinking()};
}

// A single particle that stands still and grows: 14 * 0.1 = 1.4 at first, 9.8 after 0.12 seconds
// and 14 at the end, when it has faded out.
ParticleSettings Shockwave() {
    return {.duration = 0.4f,
            .burst = 1,
            .radius = 0,
            .lifetime = {0.4f, 0.4f},
            .speed = {0, 0},
            .size = {14, 14},
            .look = Look::Ring,
            .sizeOverLife = {{0, 0.1f}, {0.3f, 0.7f}, {1, 1}},
            .alphaOverLife = {{0, 1}, {1, 0}}};
}

// The burst of 10 is followed by about 50 * 0.35 = 17 more.
ParticleSettings UpgradeStars(const Color& color) {
    return {.duration = 0.35f,
            .burst = 10,
            .rate = 50,
            .coneAngle = 8,
            .radius = 1.6f,
            .worldSpace = false,
            .lifetime = {0.6f, 0.9f},
            .speed = {5, 9},
            .size = {0.5f, 1},
            .spin = {-180, 180},
            .drag = 1,
            .look = Look::Star,
            .palette = {color, color, kWhite},
            .sizeOverLife = Shrinking()};
}

// The largest star has the given size and the smallest 0.7 of it, so 1.6 gives 1.12 to 1.6.
ParticleSettings ComboStars(int count, float size) {
    return {.duration = 0.7f,
            .playOnEnable = true,
            .burst = count,
            .coneAngle = 55,
            .radius = 1.5f,
            .worldSpace = false,
            .lifetime = {0.5f, 0.7f},
            .speed = {9, 14},
            .size = {0.7f * size, size},
            .spin = {-240, 240},
            .acceleration = {0, -20, -6},
            .look = Look::Star,
            .startColor = kGold,
            .sizeOverLife = Shrinking()};
}

// Streaks go between 16 * 0.2 = 3.2 and 24 * 0.35 = 8.4 units before they vanish.
ParticleSettings Trail() {
    return {.looping = true,
            .playOnEnable = true,
            .rate = 70,
            .emitter = Emitter::Box,
            .boxSize = {1.4f, 2, 0.2f},
            .worldSpace = false,
            .lifetime = {0.2f, 0.35f},
            .speed = {16, 24},
            .size = {0.12f, 0.25f},
            .look = Look::Streak,
            .palette = {kWhite, kGold},
            .alphaOverLife = FadingInAndOut()};
}

}  // namespace hh::content
