/*
 * Switches a lamp between its two colours and plays a confetti burst for the first two combo
 * steps.
 */
#include "game/track/PathLight.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace hh {

void PathLight::OnCreate() {
    m_Renderer = Object().Require<MeshRenderer>();
    // Needs the renderer from the line above.
    ResetToDefaults();
}

void PathLight::Init(const Vec3& position, const Quat& rotation) {
    Object().SetLocalPosition(position);
    Object().SetLocalRotation(rotation);
}

void PathLight::Activate(int comboStep) {
    // Other steps only light the lamp.
    if (comboStep == 1) m_SmallConfettis->Play();
    if (comboStep == 2) m_BigConfettis->Play();
    m_Renderer->properties.color = m_ActiveColor;
}

void PathLight::ResetToDefaults() { m_Renderer->properties.color = m_DisabledColor; }

}  // namespace hh
