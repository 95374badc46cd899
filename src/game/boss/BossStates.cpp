/*
 * Times the effects of animation states: one kind acts once as its clip passes a set share, the
 * other sets off explosions at a steady rate while its state updates.
 */
#include "game/boss/BossStates.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/base/ObjectPool.h"
#include "game/feedback/KOB_FX.h"

namespace hh {
namespace {

constexpr float kSplashLead = 4;
constexpr float kExplosionInterval = 0.05f;
constexpr float kExplosionSpread = 3;

void PlayEffect(std::string_view name, const Vec3& position) {
    auto& effect = ObjectPool::Instance().Take<KOB_FX>(GameTags::Misc, name);
    effect.Initialize();
    effect.Object().SetPosition(position);
}

}  // namespace

void MomentBehaviour::OnStateUpdate(Animator& animator, float normalizedTime) {
    // The flag is touched only after the moment has passed, so a long frame that jumps from 0.5 to
    // 0.8 still fires a moment of 0.6, once.
    if (normalizedTime > m_Moment && !std::exchange(played, true)) OnMoment(animator);
}

void Fall::OnMoment(Animator& animator) {
    const SceneObject& boss = animator.Object();
    PlayEffect("WaterSurfaceSplashSmall", boss.Position() + boss.Forward() * kSplashLead);
}

void HelicopterDestroy::OnStateUpdate(Animator& animator, float /*normalizedTime*/) {
    m_CurrentParticleTimer += Time::Delta();
    // A slow frame catches up: 0.12 s sets off two explosions and carries 0.02 s over.
    while (m_CurrentParticleTimer >= kExplosionInterval) {
        PlayEffect("BossTouched",
                   animator.Object().Position() + Random::Shared().InsideUnitSphere() * kExplosionSpread);
        m_CurrentParticleTimer -= kExplosionInterval;
    }
}

}  // namespace hh
