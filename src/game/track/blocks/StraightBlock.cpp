/*
 * Measures a block once at creation, then checks each frame how far the character has gone past
 * it. Initialize arms that check. The first frame beyond the buffer disarms it, tells the
 * generator and hands the object to the pool.
 */
#include "game/track/blocks/StraightBlock.h"

#include "engine/render/MeshRenderer.h"
#include "game/base/ObjectPool.h"
#include "game/flow/GameManager.h"
#include "game/track/EnvironmentGenerator.h"

namespace hh::blocks {

void StraightBlock::OnCreate() {
    const SceneObject& measured = BoundsGO ? *BoundsGO : Object();
    const auto* renderer = measured.Get<MeshRenderer>();
    if (!renderer || !renderer->mesh) return;
    m_SizeLocal = renderer->mesh->LocalBounds().Size();
    m_Size = m_SizeLocal * measured.LocalScale();
}

void StraightBlock::Initialize(const EnvBlockDetails& blockDetails) {
    m_IsInitialized = true;
    m_Details = blockDetails;
}

void StraightBlock::OnUpdate() {
    if (!m_IsInitialized) return;
    const SceneObject* player = GameManager::Instance().LocalPlayer();
    if (!player) return;
    m_ZOffset = Object().Position().z - player->Position().z;
    // With a length of 100 and a buffer of 50, the block goes once the character is more than 100
    // past its centre.
    if (-m_ZOffset <= m_Size.z / 2 + m_BufferDistance) return;
    Retire();
    ObjectPool::Instance().ReturnItemToPool(&Object());
}

void StraightBlock::Retire() {
    m_IsInitialized = false;
    EnvironmentGenerator::Instance().ReturnEnvBlock(Object());
}

}  // namespace hh::blocks
