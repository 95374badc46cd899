#include "game/track/PickupGenerator.h"

#include "game/base/KOB_Utilities.h"
#include "game/base/ObjectPool.h"
#include "game/track/ISplinePlatform.h"
#include "game/track/Pickup.h"

namespace hh {
namespace {

constexpr float horizontalDistance = 2.5f;
constexpr float verticalDistance = 2.5f;
constexpr float distanceBetweenPickups = 4;

/// The place of one of `count` things that fill a line from its middle outwards, on alternate sides.
float CenteredOffset(int index, int count, float spacing) {
    const int steps = (index % 2 == 0 ? 1 : -1) * ((index + 1) / 2);
    return (static_cast<float>(steps) + (count % 2 == 0 ? 0.5f : 0)) * spacing;
}

}  // namespace

void PickupGenerator::OnCreate() {
    defPickupType = pickupType;
    defAmt = pickupAmt;
    if (auto* platform = KOB_Utilities::GetComponentForTypeInParent<ISplinePlatform>(Object())) {
        platform->RegisterPickupGenerator(*this);
    }
}

void PickupGenerator::Init() {
    ReturnPickupsToPool();
    // On a part of its platform that is switched off it makes no draws, as in a copy that has never shown that part.
    if (!Object().IsActiveInHierarchy()) return;
    Random& random = Random::Shared();
    if (spawnProbability >= random.Range(1, 101)) StartRoutine(LayGrid(random.Range(minCount, maxCount + 1)));
    if (HorizontalRows == 0) HorizontalRows = 1;
}

void PickupGenerator::InitWithDetails(int horCount, int vertCount, int rowCount) {
    HorizontalRows = horCount;
    VerticalRows = vertCount;
    minCount = maxCount = rowCount;
    defAmt = 1;
    Init();
}

Routine PickupGenerator::LayGrid(int rowCount) {
    for (int row = 0; row < rowCount; ++row) {
        const float z = CenteredOffset(row, rowCount, distanceBetweenPickups);
        // The side that comes first carries on from the row before, so rows of an odd width are laid in mirror order.
        const float side = row * HorizontalRows % 2 == 0 ? 1 : -1;
        for (int across = 0; across < HorizontalRows; ++across) {
            const float x = side * CenteredOffset(across, HorizontalRows, horizontalDistance);
            for (int layer = 1; layer <= VerticalRows; ++layer) {
                LayPickup({x, static_cast<float>(layer) * verticalDistance, z});
            }
            co_await Wait::Frame();
        }
        co_await Wait::Frame();
    }
}

void PickupGenerator::LayPickup(const Vec3& localPosition) {
    const std::string_view name = pickupType == PickupType::Coin ? "CoinPickup" : "DiamondPickup";
    auto& pickup = ObjectPool::Instance().Take<Pickup>(GameTags::Pickup, name);
    pickup.Object().SetParent(&Object());
    pickup.Object().SetLocalPosition(localPosition);
    pickup.Object().SetLocalScale(Vec3(1));
    pickup.Initialize(pickupType, this, pickupAmt, 0, false);
    pickupList.emplace_back(pickup);
}

void PickupGenerator::ReturnPickupsToPool() {
    StopAllRoutines();
    pickupType = defPickupType;
    pickupAmt = defAmt;
    const auto pickups = std::exchange(pickupList, {});
    for (auto pickup = pickups.rbegin(); pickup != pickups.rend(); ++pickup) {
        if (*pickup) ObjectPool::Instance().ReturnItemToPool(&(*pickup)->Object());
    }
}

void PickupGenerator::PickupAll() {
    for (const auto& pickup : std::exchange(pickupList, {})) {
        if (pickup) pickup->Collect();
    }
}

void PickupGenerator::OnPickupPicked(const SceneObject& pickup) {
    std::erase_if(pickupList, [&](const Ref<Pickup>& laid) { return !laid || &laid->Object() == &pickup; });
}

}  // namespace hh
