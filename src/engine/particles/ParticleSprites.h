#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture.h"

/// The white pictures of the particles' looks.
namespace hh::ParticleSprites {

/// All of them on one texture, painted on first use.
const TexturePtr& Sheet();
Rect UvOf(ParticleSettings::Look look);

}  // namespace hh::ParticleSprites
