#pragma once

#include "engine/particles/ParticleSystem.h"

/// The character's effects. Most stay in its space, because it would outrun anything left in the world at once.
namespace hh::content {

ParticleSettings ColorSplash();
ParticleSettings SpeedLines();
/// White lines that rush at the camera.
ParticleSettings FeverRush();
ParticleSettings FeverFire();
ParticleSettings ScoopSparks();
ParticleSettings KickSparks();
ParticleSettings Shockwave();
ParticleSettings UpgradeStars(const Color& color);
// These two play when their object is switched on.
ParticleSettings ComboStars(int count, float size);
ParticleSettings Trail();

}  // namespace hh::content
