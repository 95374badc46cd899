/*
 * Plays a tinted particle burst and polls it each frame until it can be pooled again.
 */
#include "game/scenery/ColorSplashFX.h"

#include "engine/particles/ParticleSystem.h"
#include "game/base/ObjectPool.h"

namespace hh {

void ColorSplashFX::Init(const Color& splashColor) {
    ps->settings.startColor = splashColor;
    // Must precede the routine, which would otherwise find nothing playing.
    ps->Play();
    StartRoutine(ReturnWhenOver());
}

Routine ColorSplashFX::ReturnWhenOver() {
    while (ps->IsPlaying()) {
        co_await Wait::Frame();
    }
    ObjectPool::Instance().ReturnItemToPool(&Object());
}

}  // namespace hh
