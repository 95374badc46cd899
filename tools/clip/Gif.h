#pragma once

#include <span>
#include <string>

#include "engine/render/Texture.h"

namespace hh::clip {

/// A looping GIF of frames that all have one size. They share one palette and are not dithered, which suits flat
/// colours and keeps the file small.
std::string EncodeGif(std::span<const Bitmap> frames, int centisecondsPerFrame);

}  // namespace hh::clip
