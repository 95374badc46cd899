#pragma once

#include "engine/animation/Animator.h"

namespace hh {

/// The flash of a block's overlay, whose animator is a child of the block. It switches both off as it ends.
class ColorBlockFX : public StateBehaviour {
public:
    void OnStateUpdate(Animator& animator, float normalizedTime) override;
    void OnStateExit(Animator& animator) override;
};

}  // namespace hh
