#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/track/PickupType.h"

namespace hh {

class Pickup;

/// Lays a grid of coins or gems, centred on its object and starting one step above it.
class PickupGenerator : public Component {
public:
    PickupType pickupType = PickupType::Coin;
    // Rows along the track, both included.
    int minCount = 1;
    int maxCount = 1;
    int pickupAmt = 1;
    int spawnProbability = 100;  // percent
    int HorizontalRows = 1;
    int VerticalRows = 1;

    /// Takes back the last grid, and may lay a new one over the next frames.
    void Init();
    void InitWithDetails(int horCount, int vertCount, int rowCount);
    void ReturnPickupsToPool();
    void PickupAll();
    void OnPickupPicked(const SceneObject& pickup);

protected:
    void OnCreate() override;

private:
    Routine LayGrid(int rowCount);
    void LayPickup(const Vec3& localPosition);

    std::vector<Ref<Pickup>> pickupList;
    PickupType defPickupType = PickupType::Coin;
    int defAmt = 1;
};

}  // namespace hh
