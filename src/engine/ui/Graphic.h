#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace hh {

/// Something drawn, while it is enabled, in its object's `UIRect`.
class Graphic : public Component {
public:
    Color color;
    /// Whether the pointer stops here, even if it is fully transparent. A control needs one on or under its object.
    bool hitTarget = false;
};

/// A sprite, or without one a plain shape: a rectangle, rounded as far as a pill or a disc, filled or as a rim.
class Image : public Graphic {
public:
    enum class Fill { None, Horizontal, Vertical, Radial };

    Sprite sprite;
    bool preserveAspect = true;  // for a sprite without a border; one with a border is sliced

    float cornerRadius = 0;
    float strokeWidth = 0;  // 0 fills the shape
    float softness = 0;     // blurs the edge, for shadows and glows
    /// Multiplies the colour towards the bottom edge.
    Color bottomTint;

    /// From the left, from the bottom, or clockwise from the top.
    Fill fill = Fill::None;
    float fillAmount = 1;
};

class Text : public Graphic {
public:
    std::string text;
    TextFormat format;
    TextStyle style;

    /// What the text needs at its full size, wrapped to the rectangle's width if it wraps.
    Vec2 PreferredSize() const;
    /// The id of the link under a screen point, or empty.
    std::string LinkAt(const Vec2& screen) const;
};

/// Draws the `ParticleSystem` on its object in canvas units around the pivot, flattened to x and y.
class UIParticles : public Graphic {
protected:
    void OnCreate() override;
};

/// Clips everything below its object to its rectangle, for drawing and for the pointer.
class RectMask : public Component {};

}  // namespace hh
