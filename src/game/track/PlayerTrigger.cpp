/*
 * Recognises the character's colliders by tag or by body, and lets a trigger react to the tagged
 * one once until it is enabled again.
 */
#include "game/track/PlayerTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/base/Tags.h"
#include "game/flow/GameManager.h"

namespace hh {

bool IsPlayerTagged(const Collider& collider) { return collider.Object().HasTag(GetTagFor(GameTags::Player)); }

bool IsOfPlayerBody(const Collider& collider) {
    const RigidBody* body = collider.AttachedBody();
    // A collider without a body never matches, nor does any while there is no local player.
    return body && &body->Object() == GameManager::Instance().LocalPlayer();
}

void PlayerTrigger::OnTriggerEnter(Collider& other) {
    if (entered || !IsPlayerTagged(other)) return;
    entered = true;
    OnPlayerEnter();
}

}  // namespace hh
