/*
 * Sets the arc's alpha from its distance to the player along z, and pools the object behind them.
 */
#include "game/scenery/Rainbow.h"

#include "engine/render/MeshRenderer.h"
#include "game/base/KOB_Utilities.h"
#include "game/base/ObjectPool.h"
#include "game/flow/GameManager.h"

namespace hh {
namespace {

constexpr float kOpaqueDistance = 12;
constexpr float kClearDistance = 36;
constexpr float kPassedDistance = 5;

}  // namespace

void Rainbow::OnUpdate() {
    const SceneObject* player = GameManager::Instance().LocalPlayer();
    if (!player) return;
    const float ahead = Object().Position().z - player->Position().z;
    // Opaque up to 12 away, half clear at 24 and invisible from 36. The clamp covers distances
    // outside that range.
    arc->SetAlpha(Clamp01(
        KOB_Utilities::GetLinearlyInterpolatedYForX(std::abs(ahead), kOpaqueDistance, 1, kClearDistance, 0, false)));
    if (ahead < -kPassedDistance) ObjectPool::Instance().ReturnItemToPool(&Object());
}

}  // namespace hh
