#pragma once

namespace hh {

/// The four colours of play, which the level's palette maps to real ones. `Color5` is the white of a tile that has not
/// taken its colour yet.
enum class BlockColor { Color1, Color2, Color3, Color4, Color5 };

enum class ColorBlockHeight { Default, Large };

}  // namespace hh
