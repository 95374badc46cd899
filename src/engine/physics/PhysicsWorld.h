#pragma once

#include "engine/physics/Simulation.h"

namespace hh {

/// All of the application's physics. Internal to the engine.
struct PhysicsWorld {
    static PhysicsWorld& Get();

    Vec3 gravity{0, -30, 0};
    LayerTable layers;
    Simulation simulation{layers};
    ColliderIndex index{layers, [this](ColliderProxy& proxy) { simulation.RemoveStill(proxy); }};
};

}  // namespace hh
