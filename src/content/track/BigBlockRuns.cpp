#include "content/track/Hazards.h"
#include "content/track/PlatformKit.h"
#include "content/track/TrackContent.h"

namespace hh::content {
namespace {

constexpr float kLength = 72;
constexpr float kFirstZ = 14;

/// Spots at those x, evenly spaced between two z.
std::vector<Vec3> Trail(const std::vector<float>& xs, float fromZ, float toZ) {
    const float spacing = (toZ - fromZ) / static_cast<float>(xs.size() - 1);
    std::vector<Vec3> spots;
    spots.reserve(xs.size());
    for (const float x : xs) spots.emplace_back(x, 0, fromZ + spacing * static_cast<float>(spots.size()));
    return spots;
}

/// A trail of big blocks, with a letter of the bonus word a swerve away from its end.
PlatformLayout Pattern(std::vector<float> xs, float letterX) {
    return [xs = std::move(xs), letterX](SceneObject& root) -> SplineHelper& {
        AddBigBlocks(root, Trail(xs, kFirstZ, kLength - 20));
        AddLetterSpot(root, {letterX, 0, kLength - 6});
        return AddStraightRoad(root, kLength);
    };
}

constexpr float kRiskLength = 84;

/// The rich side of the road ends in a wall; the poor side is clear.
SplineHelper& DeadEnd(SceneObject& root) {
    AddBigBlocks(root, Trail({-4.5f, -4.5f, -4.5f, -4.5f, -4.5f, -4.5f}, kFirstZ, 39));
    AddGems(root, {-4.5f, 0, 47}, 2);
    AddWall(root, {-4.5f, 0, 72}, kRoadWidth / 2);
    AddOwnColorLane(root, {4.5f, 0, 24}, 10);
    return AddStraightRoad(root, kRiskLength);
}

/// The riches lie in a tight alley between walls, with open road to the right of it.
SplineHelper& Alley(SceneObject& root) {
    constexpr float kAlleyX = -3;
    for (const float z : {36.0f, 50.0f, 64.0f}) {
        AddWall(root, {kAlleyX - 4.4f, 0, z}, 3);
        AddWall(root, {kAlleyX + 4.4f, 0, z}, 3);
    }
    AddBigBlocks(root, Trail(std::vector(7, kAlleyX), 29, 64));
    AddGems(root, {kAlleyX, 0, 73}, 2);
    AddOwnColorLane(root, {6, 0, 32}, 10);
    return AddStraightRoad(root, kRiskLength);
}

}  // namespace

void RegisterBigBlockRuns(Library& library) {
    RegisterPlatform(library, "PlatformBigBlock1", Pattern({0, 0, 0, 0, 0, 0}, 3.5f));
    RegisterPlatform(library, "PlatformBigBlock2", Pattern({-5, -3, -1, 1, 3, 5}, 1));
    RegisterPlatform(library, "PlatformBigBlock3", Pattern({3, 0, -3, -4.5f, -3, 0, 3}, 5.5f));
    RegisterPlatform(library, "PlatformBigBlock4", Pattern({3, 3, 3, 0, -3, -3, -3}, 0));
    RegisterPlatform(library, "PlatformBigBlock5", Pattern({0, 2.5f, 3.5f, 1.5f, -1.5f, -3.5f, -2.5f, 0}, -4));
    RegisterPlatform(library, "PlatformRiskReward1", DeadEnd);
    RegisterPlatform(library, "PlatformRiskReward2", Alley);
}

}  // namespace hh::content
