/*
 * Plays a pooled particle effect and hands its object back once the particles stop.
 */
#include "game/feedback/KOB_FX.h"

#include "engine/particles/ParticleSystem.h"
#include "game/base/ObjectPool.h"

namespace hh {

void KOB_FX::Initialize() {
    auto& particles = Object().Require<ParticleSystem>();
    particles.Play();
    // Drops the wait of an earlier call, so a restarted effect is returned once.
    StopAllRoutines();
    StartRoutine(ReturnWhenOver(particles));
}

Routine KOB_FX::ReturnWhenOver(Ref<ParticleSystem> particles) {
    while (particles->IsPlaying()) co_await Wait::Frame();
    ObjectPool::Instance().ReturnItemToPool(&Object());
}

}  // namespace hh
