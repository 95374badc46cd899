#pragma once

#include "engine/scene/Component.h"

namespace hh {

class ParticleSystem;

/// Keeps its object's particle system moving while the game is frozen.
class UnscaledTimeParticle : public Component {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<ParticleSystem> ps;
};

}  // namespace hh
