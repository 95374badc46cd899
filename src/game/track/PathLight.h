#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "game/base/PoolItem.h"

namespace hh {

class MeshRenderer;
class ParticleSystem;

/// A lamp at the end of a platform that lights as the character comes, with confetti for a combo.
class PathLight : public Component, public IResetToDefaults {
public:
    Ref<ParticleSystem> m_SmallConfettis;
    Ref<ParticleSystem> m_BigConfettis;
    Color m_ActiveColor;
    Color m_DisabledColor;

    /// The pose is local.
    void Init(const Vec3& position, const Quat& rotation);
    void Activate(int comboStep);
    void ResetToDefaults() override;

protected:
    void OnCreate() override;

private:
    Ref<MeshRenderer> m_Renderer;
};

}  // namespace hh
