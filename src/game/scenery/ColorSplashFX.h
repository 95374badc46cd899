#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace hh {

class ParticleSystem;

/// A pooled burst of one colour, which returns itself when it is over.
class ColorSplashFX : public Component {
public:
    Ref<ParticleSystem> ps;

    void Init(const Color& splashColor);

private:
    Routine ReturnWhenOver();
};

}  // namespace hh
