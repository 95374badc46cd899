#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace hh {

class Animator;
class MeshRenderer;

/// The boss's looks and animation.
class BossVisual : public Component {
public:
    Ref<Animator> m_Animator;
    /// The hull.
    Ref<MeshRenderer> m_Renderer;
    /// The parts that tell the player which colour it is throwing.
    std::vector<Ref<MeshRenderer>> m_ColorRenderers;
    std::vector<Ref<SceneObject>> m_Outfits;

    void Init(const MaterialPtr& material);
    /// None, if there is no outfit of that index.
    void Wear(int outfit);
    void ShowColor(const MaterialPtr& material);

    void SetMove();
    void SetIdle();
    void SetTouched();
    void SetEscape();
    void Reset();
};

}  // namespace hh
