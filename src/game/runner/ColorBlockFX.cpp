/*
 * Fades a block's overlay along with the animation state, then stops the animator and has the
 * block hide the overlay.
 */
#include "game/runner/ColorBlockFX.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/runner/ColorBlock.h"

namespace hh {
namespace {

ColorBlock& BlockOf(const Animator& animator) { return animator.Object().Parent()->Require<ColorBlock>(); }

}  // namespace

void ColorBlockFX::OnStateUpdate(Animator& animator, float normalizedTime) {
    // The clamp holds the fade at 1 if the time runs past the end.
    BlockOf(animator).fxMR->properties.fade = Clamp01(normalizedTime);
}

void ColorBlockFX::OnStateExit(Animator& animator) {
    animator.SetEnabled(false);
    BlockOf(animator).OnFXFinished();
}

}  // namespace hh
