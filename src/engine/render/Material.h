#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace hh {

enum class Shading {
    /// Sunlit and shadowed, with shaded faces keeping their hue.
    Lit,
    Unlit,
    /// Lit, from `secondColor` in the troughs to `color` on the crests, with glints.
    Water,
    /// A gradient by view direction, from `secondColor` at the horizon to `color` overhead, behind everything else.
    /// Fog lends the horizon its colour. If it is blended, the mesh's own colours are painted on the sky instead.
    Sky,
};

enum class Blend { Opaque, Alpha, Additive };

/// How a surface looks. Changing a material changes every renderer that shares it; to change one renderer, use its
/// property block.
struct Material {
    /// The application's one material of that resource name, such as "Materials/Road", made white and lit on first use.
    static std::shared_ptr<Material> Shared(std::string_view name);

    /// "_Color", "_MainColor" and "_TopColor" are `color`; "_DeepColor" and "_BottomColor" are `secondColor`.
    void SetColor(std::string_view property, const Color& value);

    std::string name;
    Shading shading = Shading::Lit;
    /// An opaque material is blended anyway on a renderer whose colour's alpha is below 1.
    Blend blend = Blend::Opaque;
    Color color;
    Color secondColor;
    /// Repeats, and multiplies the colour.
    TexturePtr texture;
    Vec2 uvScale{1, 1};
    Vec2 uvScroll;  // per second of game time
    /// 0..1: how much of the colour shows whatever the light.
    float glow = 0;
    /// 0..1: the strength of the sun's highlight.
    float gloss = 0;
    bool doubleSided = false;
    bool fogged = true;
    /// Off for what stands on the ground down there, and should fade with distance alone.
    bool sinksIntoFog = true;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace hh
