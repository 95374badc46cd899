#pragma once

#include "engine/scene/Component.h"

namespace hh {

class ParticleSystem;

/// A trigger before the finish line that sets off confetti, which lasts until the line is crossed.
class FinishLineConfetti : public Component {
public:
    Ref<ParticleSystem> LeftFX;
    Ref<ParticleSystem> RightFX;

protected:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void StopEffects();
};

}  // namespace hh
