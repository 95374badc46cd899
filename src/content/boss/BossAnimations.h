#pragma once

#include <memory>

namespace hh {
struct StateMachine;
}

namespace hh::content {

/// Moves the joints "Pod", "Rotor", "Brows", "Eyes", "Jaw", "HandL" and "HandR".
std::shared_ptr<const StateMachine> BossAnimations();
/// Moves "Raft", "Chest" and "Lid", and plays the effect "Treasure".
std::shared_ptr<const StateMachine> ChestAnimations();

}  // namespace hh::content
