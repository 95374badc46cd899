/*
 * Plays two particle systems when the player enters the trigger and stops them on the event that
 * FinishBlock raises.
 */
#include "game/track/FinishLineConfetti.h"

#include "engine/particles/ParticleSystem.h"
#include "game/track/FinishBlock.h"
#include "game/track/PlayerTrigger.h"

namespace hh {

void FinishLineConfetti::OnEnable() {
    // Each enable begins with both effects off.
    StopEffects();
    Listen(FinishBlock::onFinishLineCrossed, &FinishLineConfetti::StopEffects);
}

void FinishLineConfetti::OnTriggerEnter(Collider& other) {
    if (!IsPlayerTagged(other)) return;
    LeftFX->Play();
    RightFX->Play();
}

void FinishLineConfetti::StopEffects() {
    LeftFX->Stop();
    RightFX->Stop();
}

}  // namespace hh
