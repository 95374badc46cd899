#pragma once

#include "engine/scene/Component.h"

namespace hh {

class ParticleSystem;

/// On the root of a pooled effect, beside its `ParticleSystem`.
class KOB_FX : public Component {
public:
    /// Plays the effect, and returns the object to the pool when it is over. A looping one is its owner's to return.
    void Initialize();

private:
    Routine ReturnWhenOver(Ref<ParticleSystem> particles);
};

}  // namespace hh
