#pragma once

#include <memory>
#include <vector>

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/FreeBody.h"

namespace hh {

/// Moves the free bodies with Bullet, which only ever hears of those and of the solids that they come near. With no
/// free body awake, a step costs nothing. Internal to the engine.
class Simulation {
public:
    explicit Simulation(const LayerTable& layers);
    ~Simulation();

    void Add(FreeBody& body) { m_Bodies.Add(body, body.slot); }
    void Remove(FreeBody& body);
    void RemoveStill(ColliderProxy& proxy);
    /// After a change that could set resting bodies moving.
    void WakeAll();

    void Step(float seconds, const Vec3& gravity, ColliderIndex& index, std::vector<Contact>& contacts);
    void Interpolate(float fraction);

private:
    struct World;
    using Pair = std::pair<std::uint64_t, std::uint64_t>;

    bool Prepare(const Vec3& gravity);
    void BringInSurroundings(float seconds, ColliderIndex& index);
    void ReportCollisions(std::vector<Contact>& contacts);

    const LayerTable& m_Layers;
    EnabledList<FreeBody> m_Bodies;
    std::unique_ptr<World> m_World;  // made for the first free body
    std::vector<Pair> m_Touching;    // sorted
    std::vector<Bounds> m_Reaches;   // of the awake bodies, for a step
};

}  // namespace hh
