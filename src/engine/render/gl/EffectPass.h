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

private:
    void AddText(WorldText& text, const SceneView& view);
    void AddParticles(const ParticleSystem& system, const SceneView& view);

    Device& m_Device;
    QuadBuffer m_Buffer;
};

}  // namespace hh::gl
