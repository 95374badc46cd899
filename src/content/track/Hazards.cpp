/*
 * Builds the solid striped obstacles of the track: walls, crates, arms and overhead bars. Each
 * public function works out a box and hands it to AddHazard, which makes the model, tag, kinematic
 * body, collider and Obstacle, and then places or extends the object that comes back.
 */
#include "content/track/Hazards.h"

#include "content/track/RoadKit.h"
#include "game/base/Tags.h"
#include "game/track/Obstacle.h"

namespace hh::content {
namespace {

constexpr Color kDark = Color::Hex(0x12151F);
constexpr Color kSteel = Color::Hex(0xAEB9CE);
constexpr float kBevel = 0.14f;

/// A dark box with stripes on its top and on all four sides.
void ModelStripedBox(MeshBuilder& mesh, const Vec3& center, const Vec3& size) {
    constexpr float kLift = 0.02f;
    // Stripes keep to the flat part of each face, as they would stick out past the rounded edges:
    // a depth of 1.6 leaves 1.32.
    const Vec3 flat = size - Vec3(2 * kBevel);
    mesh.At(center).Paint(kDark).RoundedBox(size, kBevel).Paint(kWhite);
    // Each pass does two opposite faces. The sides swap x and z, for both the stripes' width and
    // their distance from the centre.
    for (const float yaw : {0.0f, 180.0f}) {
        ModelStripes(mesh.At(center, {0, yaw, 0}), {flat.x, flat.y}, size.z / 2 + kLift);
        ModelStripes(mesh.At(center, {0, yaw + 90, 0}), {flat.z, flat.y}, size.x / 2 + kLift);
    }
    ModelStripes(mesh.At(center, {90, 0, 0}), {flat.x, flat.z}, size.y / 2 + kLift);
}

/// A striped box that is solid, with whatever `modelExtras` adds for show.
SceneObject& AddHazard(SceneObject& parent, const std::string& kind, const Vec3& center, const Vec3& size,
                       const std::function<void(MeshBuilder&)>& modelExtras = {}) {
    // Meshes are shared by name, which holds only the width and the x of the centre. Height, depth
    // and extras must therefore be the same for every hazard of one kind.
    const std::string meshName = "Hazard/" + kind + std::to_string(size.x) + "/" + std::to_string(center.x);
    MeshRenderer& renderer = AddModel(parent, kind, SharedMesh(meshName, [&](MeshBuilder& mesh) {
                                          ModelStripedBox(mesh, center, size);
                                          if (modelExtras) modelExtras(mesh.Paint(kSteel));
                                      }));
    SceneObject& object = renderer.Object();
    object.SetTag(GetTagFor(GameTags::Obstacle));
    AddKinematicBody(object);
    auto& obstacle = object.Add<Obstacle>();
    // The collider matches the striped box alone; the extras have none.
    obstacle.mainCol = AddSolid(object, size, center);
    obstacle.mr = renderer;
    return object;
}

}  // namespace

SceneObject& AddWall(SceneObject& parent, const Vec3& position, float width) {
    const Vec3 size{width, kWallHeight, 1.6f};
    // The box is raised by half its height, so `position` is the point on the ground below it.
    SceneObject& wall = AddHazard(parent, "Wall", kUp * (size.y / 2), size, [&](MeshBuilder& mesh) {
        mesh.At({0, 0.15f, 0}).RoundedBox({size.x + 0.2f, 0.3f, size.z + 0.5f}, 0.1f);
    });
    wall.SetLocalPosition(position);
    return wall;
}

SceneObject& AddCrate(SceneObject& parent, const Vec3& position) {
    const Vec3 size{kCrateSize, kCrateSize * 0.8f, kCrateSize * 0.8f};
    SceneObject& crate = AddHazard(parent, "Crate", kUp * (size.y / 2), size);
    crate.SetLocalPosition(position);
    return crate;
}

// `fromX` must be less than `toX`. The object stays at the parent's origin with the box off to one
// side: from 1 to 5 gives a length of 4 around x = 3, while the post stands at x = 0.
SceneObject& AddArm(SceneObject& parent, float fromX, float toX) {
    return AddHazard(parent, "Arm", {(fromX + toX) / 2, 1.4f, 0}, {toX - fromX, 1.8f, 1.2f}, [](MeshBuilder& mesh) {
        mesh.At({0, 1.3f, 0})
            .Cylinder(0.85f, 2.6f)
            .At({0, 2.6f, 0})
            .Sphere(0.85f)
            .At({0, 0.15f, 0})
            .Cylinder(1.3f, 0.3f);
    });
}

SceneObject& AddOverheadBar(SceneObject& parent, float side, float z) {
    // Above a sized-up character, and below the camera.
    constexpr float kHeight = 6.2f;
    constexpr float kReach = 8.5f;
    constexpr float kPostX = kRoadWidth / 2 + kKerbWidth / 2;
    const auto modelPost = [](MeshBuilder& mesh) {
        mesh.At({kPostX, (kHeight + 1) / 2, 0}).RoundedBox({0.9f, kHeight + 1, 1.5f}, 0.2f);
    };
    // The box ends at the post and reaches 8.5 inwards, from 5.5 to 6.9 above the road.
    SceneObject& bar = AddHazard(parent, "Bar", {kPostX - kReach / 2, kHeight, 0}, {kReach, 1.4f, 1.2f}, modelPost);
    // Replaces the tag that AddHazard has set, so it has to come after that call.
    bar.SetTag(GetTagFor(GameTags::StackObstacle));
    bar.SetLocalPosition({0, 0, z});
    // The bar is modelled on the right; a half turn puts it on the left, so both sides share one
    // mesh. A `side` of 0 counts as left.
    bar.SetLocalEulerAngles({0, side > 0 ? 0 : 180, 0});
    bar.Add<HeightObstacle>();
    return bar;
}

}  // namespace hh::content
