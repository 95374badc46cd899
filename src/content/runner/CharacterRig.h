#pragma once

#include <memory>

#include "engine/render/MeshBuilder.h"

namespace hh {
class SceneObject;
struct StateMachine;
}  // namespace hh

namespace hh::content {

/// What a skin hangs on the joints that all characters share. Each part is modelled round its own joint, with the
/// figure upright and facing +z; one limb serves for both sides. Every builder that is used costs two draw calls.
struct Outfit {
    struct Part {
        /// Keeps the colours that it is painted in.
        MeshBuilder painted;
        /// Multiplied by the colour of play.
        MeshBuilder tinted;
    };

    /// Up from the hips to the neck at y = 1.05. The shoulders are at (+-0.8, 0.82).
    Part body;
    /// Up from the neck, to about y = 1.25. Anything beyond z = 0.9 would poke into the stack.
    Part head;
    /// Round a point 0.62 above the neck, towards which they are squashed to blink.
    Part eyes;
    /// Down from the shoulder to the hand at y = -0.9.
    Part arm;
    /// Down from the hip to the knee at y = -0.52.
    Part thigh;
    /// Down from the knee to the sole at y = -0.63.
    Part shin;
};

using Skin = void (*)(Outfit& outfit);

/// Two big round eyes on a face whose front is at `z`.
void AddRoundEyes(Outfit& outfit, float z, float spacing = 0.66f, float radius = 0.27f);

/// The joints, the skin on them, its animation and its effects.
void BuildCharacter(SceneObject& root, Skin skin);

/// The one set of animations. It moves the joints "Root", "Hips", "Body", "Head" and "Eyes", and "Arm", "Thigh" and
/// "Shin" with an "L" or an "R".
std::shared_ptr<const StateMachine> CharacterAnimations();

}  // namespace hh::content
