/*
 * Gives every piece of a kicked stack its own sideways push and spin. The generator is seeded with
 * the level number, so the same level with the same order of pieces draws the same numbers.
 */
#include "game/finish/StackScatter.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "game/base/CurrentGame.h"
#include "game/flow/GameManager.h"
#include "game/runner/PlayerController.h"

namespace hh {
namespace {

/// Keeps the lowest pieces, which hardly fall, from shooting off sideways.
constexpr float kShortestFlight = 0.9f;

}  // namespace

void StackScatter::OnEnable() {
    Listen(PlayerController::onStackKicked, [this](int) { Scatter(); });
}

void StackScatter::Scatter() const {
    const PlayerController* character = GameManager::Instance().LocalPlayerController();
    if (!character) return;
    // Not the shared generator, whose draws decide the level.
    Random random(static_cast<std::uint64_t>(CurrentGame->level));
    const float reach = CurrentGame->isBossLevel ? bossDrift : drift;
    for (SceneObject* piece : character->PiecesParent->Children()) {
        RigidBody& body = piece->Require<RigidBody>();
        // The time to fall from the piece's height, from h = g * t * t / 2. Under a gravity of 10,
        // a piece 5 units up takes 1 s.
        const float fall = std::sqrt(2 * std::abs(piece->LocalPosition().y / Physics::Gravity().y));
        // Distance over time gives speed, so high and low pieces drift about equally far.
        const float sideways = random.RangeF(-reach, reach) / std::max(fall, kShortestFlight);
        // Multiplying by the mass makes the change of speed the same for light and heavy pieces.
        body.AddImpulse(Object().Right() * sideways * body.mass);
        body.AddTorqueImpulse(random.InsideUnitSphere() * spin);
    }
}

}  // namespace hh
