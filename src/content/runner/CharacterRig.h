#pragma once

#include <array>
#include <memory>

#include "engine/render/MeshBuilder.h"

namespace hh {
class SceneObject;
struct Material;
struct StateMachine;
}  // namespace hh

namespace hh::content {

/// A colour of its own, or a shade of the colour of play.
struct Dye {
    constexpr Dye(const Color& own, bool followsPlay = false) : color(own), tinted(followsPlay) {}

    Color color;
    bool tinted;
};

inline constexpr Dye kPlay{kWhite, true};
inline constexpr Dye kDarkPlay{kWhite.Shaded(0.72f), true};

/// What a skin hangs on the joints that all characters share. Each part is modelled round its own joint, with the
/// figure upright and facing +z; one limb serves for both sides. Every builder that is used costs two draw calls.
struct Outfit {
    struct Part {
        /// The builder for that dye, dipped in it.
        MeshBuilder& In(const Dye& dye) { return (dye.tinted ? tinted : painted).Paint(dye.color); }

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

    std::array<Part*, 6> Parts() { return {&body, &head, &eyes, &arm, &thigh, &shin}; }
};

using Skin = void (*)(Outfit& outfit);

/// The joints and the skin on them, with `tint` for the colour of play.
void BuildFigure(SceneObject& root, Skin skin, const std::shared_ptr<Material>& tint);

/// The figure in the colour of play, with its animation and its effects.
void BuildCharacter(SceneObject& root, Skin skin);

/// The one set of animations. It moves the joints "Root", "Hips", "Body", "Head" and "Eyes", and "Arm", "Thigh" and
/// "Shin" with an "L" or an "R".
std::shared_ptr<const StateMachine> CharacterAnimations();

}  // namespace hh::content
