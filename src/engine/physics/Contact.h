#pragma once

#include <array>
#include <span>

#include "engine/physics/Collider.h"
#include "engine/scene/Layer.h"

namespace hh {

/// Something that happened between two colliders in a step. Internal to the engine, like the rest of this file.
struct Contact {
    enum class Kind { TriggerEnter, TriggerExit, CollisionEnter };

    Kind kind = Kind::TriggerEnter;
    Ref<Collider> a;
    Ref<Collider> b;
    float when = 1;  // the share of the step
    Vec3 point;
    Vec3 normal;            // from b to a
    Vec3 relativeVelocity;  // a's less b's
};

class ContactDispatch {
public:
    /// Skips a contact if an earlier handler has taken either collider away.
    static void Deliver(std::span<const Contact> contacts);

private:
    static void Tell(SceneObject& listener, Contact::Kind kind, const Collision& collision);
};

/// Which layers touch which.
class LayerTable {
public:
    /// A bit for each layer.
    std::uint32_t MetBy(Layer layer) const { return ~m_Apart[static_cast<std::size_t>(layer)]; }
    bool Meet(Layer a, Layer b) const { return (MetBy(a) & LayerMask{b}.Bits()) != 0; }

    void Set(Layer a, Layer b, bool meet) {
        for (const auto& [row, column] : {std::pair(a, b), std::pair(b, a)}) {
            std::uint32_t& apart = m_Apart.at(static_cast<std::size_t>(row));
            apart = meet ? apart & ~LayerMask{column}.Bits() : apart | LayerMask{column}.Bits();
        }
    }

private:
    std::array<std::uint32_t, 32> m_Apart{};
};

}  // namespace hh
