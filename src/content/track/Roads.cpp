#include "content/track/PlatformKit.h"
#include "content/track/TrackContent.h"

namespace hh::content {
namespace {

/// Where no lanes set it: behind the start, and on boss levels.
constexpr float kClassicLength = 60;
constexpr int kWindingRows = 14;

SplineHelper& Classic(SceneObject& root) {
    root.Add<ColorLaneGenerator>().AutoAdjustLength = true;
    return AddAdjustableRoad(root, kClassicLength);
}

/// Unbroken road through those points, heading +z at each.
SplineHelper& AddWindingRoad(SceneObject& root, const std::vector<Vec3>& through) {
    const float handle = (through[1].z - through[0].z) * 0.38f;
    std::vector<SplinePoint> points;
    points.reserve(through.size());
    for (const Vec3& position : through) points.push_back(Waypoint(position, handle));
    SplineHelper& path = AddPath(root, "MainSpline", std::move(points));
    AddRoad(root, root.Name(), [&](RoadModel& road) { road.Deck(path); });
    return path;
}

/// The lanes end by 57 along it, and the coins lie beyond them.
PlatformLayout Winding(std::vector<Vec3> through) {
    return [through = std::move(through)](SceneObject& root) -> SplineHelper& {
        AddLevelLanes(root, kWindingRows);
        AddCoins(root, through.back() - kForward * 6.0f, 2, 2, 60);
        return AddWindingRoad(root, through);
    };
}

/// Wrong-coloured lanes with one left empty, as the generator lays them for this type.
PlatformLayout Deceiving(std::vector<Vec3> through) {
    return [through = std::move(through)](SceneObject& root) -> SplineHelper& {
        auto& lanes = root.Add<ColorLaneGenerator>();
        lanes.UseOverrides = true;
        lanes.ColumnDistance = 1.5f;
        AddCoins(root, through.back() - kForward * 5.0f, 1, 4);
        return AddWindingRoad(root, through);
    };
}

}  // namespace

void RegisterRoads(Library& library) {
    RegisterPlatform(library, "PlatformClassic", Classic, 8);
    RegisterPlatform(library, "PlatformCurvy1", Winding({{}, {-6, 0, 36}, {0, 0, 72}}));
    RegisterPlatform(library, "PlatformCurvy2", Winding({{}, {6, 0, 36}, {0, 0, 72}}));
    RegisterPlatform(library, "PlatformCurvy3", Winding({{}, {-4, 3.5f, 38}, {0, 0, 76}}));
    RegisterPlatform(library, "PlatformJog1", Winding({{}, {-13, 0, 72}}));
    RegisterPlatform(library, "PlatformJog2", Winding({{}, {13, 0, 72}}));
    RegisterPlatform(library, "PlatformDeceiving1", Deceiving({{}, {0, 0, 58}}));
    RegisterPlatform(library, "PlatformDeceiving2", Deceiving({{}, {0, -2, 30}, {0, 0, 60}}));
}

}  // namespace hh::content
