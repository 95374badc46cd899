/*
 * Steps the particle system by real time on frames whose time scale is below 0.01, and otherwise
 * leaves it alone.
 */
#include "game/ui/UnscaledTimeParticle.h"

#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace hh {
namespace {

constexpr float kFrozenScale = 0.01f;

}  // namespace

void UnscaledTimeParticle::OnCreate() { ps = Object().Require<ParticleSystem>(); }

void UnscaledTimeParticle::OnUpdate() {
    if (Time::Scale() < kFrozenScale) ps->Simulate(Time::UnscaledDelta());
}

}  // namespace hh
