#pragma once

#include "engine/render/Texture.h"

struct SDL_Surface;

namespace hh {

/// A copy of the surface, whatever its format; empty for null.
Bitmap ToBitmap(SDL_Surface* surface);

}  // namespace hh
