#pragma once

#include "engine/render/gl/QuadBuffer.h"
#include "engine/render/gl/SceneView.h"

namespace hh {
class ParticleSystem;
class WorldText;
}  // namespace hh

namespace hh::gl {

/// Draws all the text in the world with one call, and then all the particles with another.
class EffectPass {
public:
    explicit EffectPass(Device& device) : m_Device(device), m_Buffer(device) {}

    void Draw(const SceneView& view);
    /// Draws a glyph and a particle too small to cover a pixel, so that a driver which prepares its code for each way
    /// of drawing has theirs ready before the first of them shows.
    void DrawEveryWay(const SceneView& view);

private:
    void DrawQuads(const SceneView& view, std::size_t glyphs);
    void AddText(WorldText& text, const SceneView& view);
    void AddParticles(const ParticleSystem& system, const SceneView& view);

    Device& m_Device;
    QuadBuffer m_Buffer;
};

}  // namespace hh::gl
