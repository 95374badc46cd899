/*
 * Hands a step's contacts to the components' handlers. `Deliver` takes them in the order given and
 * describes each to both sides, first `a` and then `b`, from that side's own point of view. `Tell`
 * then walks the components of one object and picks the handler by the contact's kind.
 */
#include "engine/physics/Contact.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace hh {

void ContactDispatch::Deliver(std::span<const Contact> contacts) {
    for (const Contact& contact : contacts) {
        Collider* a = contact.a;
        Collider* b = contact.b;
        if (!a || !b || !a->IsActiveAndEnabled() || !b->IsActiveAndEnabled()) continue;

        // The stored normal points from b to a, so with sign 1 it points towards `self` for a, and
        // -1 turns it round for b. The relative velocity likewise becomes self's less the other's.
        const auto tellSide = [&](Collider& self, Collider& other, float sign) {
            const Collision collision{other, contact.point, contact.normal * sign, contact.relativeVelocity * sign};
            const RigidBody* body = self.AttachedBody();
            Tell(self.Object(), contact.kind, collision);
            // A body on the collider's own object has been told already by the line above.
            if (body && &body->Object() != &self.Object()) Tell(body->Object(), contact.kind, collision);
        };
        tellSide(*a, *b, 1);
        tellSide(*b, *a, -1);
    }
}

void ContactDispatch::Tell(SceneObject& listener, Contact::Kind kind, const Collision& collision) {
    // By index, since a handler may add a component.
    for (std::size_t i = 0; i < listener.Components().size(); ++i) {
        // The size is read anew each round, so a component appended by a handler gets this contact
        // too.
        Component& component = *listener.Components()[i];
        if (!component.IsActiveAndEnabled()) continue;
        Guarded([&] {
            switch (kind) {
                case Contact::Kind::TriggerEnter:
                    return component.OnTriggerEnter(collision.other);
                case Contact::Kind::TriggerExit:
                    return component.OnTriggerExit(collision.other);
                case Contact::Kind::CollisionEnter:
                    return component.OnCollisionEnter(collision);
            }
        });
    }
}

}  // namespace hh
