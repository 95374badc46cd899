/*
 * Dresses the boss by swapping materials and outfits, and drives its animator through the Move
 * flag and the Touched and Escape triggers.
 */
#include "game/boss/BossVisual.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace hh {

void BossVisual::Init(const MaterialPtr& material) { m_Renderer->material = material; }

void BossVisual::Wear(int outfit) {
    // Every outfit is visited, so the one worn before is switched off; an index such as -1 matches
    // none.
    for (int index = 0; SceneObject * object : m_Outfits) object->SetActive(index++ == outfit);
}

void BossVisual::ShowColor(const MaterialPtr& material) {
    for (MeshRenderer* renderer : m_ColorRenderers) renderer->material = material;
}

void BossVisual::SetMove() { m_Animator->SetBool("Move", true); }

void BossVisual::SetIdle() { m_Animator->SetBool("Move", false); }

void BossVisual::SetTouched() { m_Animator->SetTrigger("Touched"); }

void BossVisual::SetEscape() { m_Animator->SetTrigger("Escape"); }

void BossVisual::Reset() { m_Animator->Rebind(); }

}  // namespace hh
