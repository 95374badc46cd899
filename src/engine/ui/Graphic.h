#pragma once

#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace hh {

class ParticleSystem;
class UIPainter;

/// Something drawn, while it is enabled, in its object's `UIRect`.
class Graphic : public Component {
public:
    Color color;
    /// Whether the pointer stops here, even if it is fully transparent. A control needs one on or under its object.
    bool hitTarget = false;

    /// For the canvas.
    virtual void Paint(UIPainter& painter) const = 0;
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

    void Paint(UIPainter& painter) const override;

private:
    Color ColorAt(const Rect& rect, const Vec2& point) const;
    void PaintSliced(UIPainter& painter) const;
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

    void Paint(UIPainter& painter) const override;

private:
    struct Cache {
        std::string text;
        TextFormat format;
        Rect box;
        TextLayout layout;
    };

    const TextLayout& LayoutIn(const Rect& box) const;

    mutable std::optional<Cache> m_Cache;
};

/// Draws the `ParticleSystem` on its object in canvas units around the pivot, flattened to x and y.
class UIParticles : public Graphic {
public:
    void Paint(UIPainter& painter) const override;

protected:
    void OnCreate() override;

private:
    Ref<ParticleSystem> m_System;
};

/// Clips everything below its object to its rectangle, for drawing and for the pointer.
class RectMask : public Component {};

}  // namespace hh
