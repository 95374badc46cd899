#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/WorldKit.h"
#include "game/track/SplineHelper.h"

/// The road that every platform is built on. Positions are in the platform's space: it starts at the origin, heading
/// +z.
namespace hh::content {

inline constexpr float kRoadWidth = 18;
/// The kerbs stand outside the road's width.
inline constexpr float kKerbWidth = 0.7f;
/// The surface is this many times as bright as its material, so that a pattern can lighten it as well as darken it.
inline constexpr float kRoadPatternGain = 4;

/// "Materials/Road". The road's uv runs 0..1 across the road and repeats every `kRoadWidth` along it.
MaterialPtr RoadMaterial();

/// Slanting stripes that fill a rectangle in x and y, `standOff` in front of the current placement, facing -z.
void ModelStripes(MeshBuilder& mesh, const Vec2& size, float standOff);

/// A control point at which the path heads +z. A longer `handle` makes it hold that heading for longer.
SplinePoint Waypoint(const Vec3& position, float handle, float width = kRoadWidth);
/// A child with a spline, which shows nothing by itself.
SplineHelper& AddPath(SceneObject& parent, std::string name, std::vector<SplinePoint> points);
SplineHelper& AddStraightPath(SceneObject& parent, std::string name, float length, const Vec3& start = {},
                              float width = kRoadWidth);

/// Models a platform's road as two meshes: the surface, and one painted mesh for everything else.
class RoadModel {
public:
    /// Road along the path between two distances from its start, with its edges, underside and supports.
    void Deck(const SplineHelper& path, float from, float to);
    void Deck(const SplineHelper& path) { Deck(path, 0, path.GetWorldDistance()); }
    /// A pale chevron painted on level road, pointing `yaw` degrees right of +z.
    void Chevron(const Vec3& position, float yaw = 0);
    /// A band of warning stripes painted across level road.
    void WarningBand(const Vec3& center, const Vec2& size);

    MeshBuilder surface;
    MeshBuilder trim;
};

/// A child that shows the road and is solid ground. Every road of that name shares the meshes that `model` makes once.
SceneObject& AddRoad(SceneObject& parent, const std::string& name, const std::function<void(RoadModel&)>& model);

/// A main spline with straight road of a fixed length along it, on a floor thick enough for a kicked stack.
SplineHelper& AddStraightRoad(SceneObject& platform, float length);
/// A main spline with straight road that follows its length when a lane builder changes that.
SplineHelper& AddAdjustableRoad(SceneObject& platform, float length);

}  // namespace hh::content
