#include "content/track/Hazards.h"
#include "content/track/PlatformKit.h"
#include "content/track/TrackContent.h"
#include "game/track/KOB_TransformManipulator.h"

// Hazards stand in rows. At top speed the space before each row is two thirds of a second, and every row leaves a way
// through at every moment, which a short lane or a line of coins points out.
namespace hh::content {
namespace {

using Motion = KOB_TransformManipulator;

constexpr float kRowSpacing = 36;
constexpr float kRunOut = 12;
/// The middle of the road's right half.
constexpr float kHalfX = kRoadWidth / 4;

constexpr float RowZ(int row) { return kRowSpacing * static_cast<float>(row + 1); }
/// Left (-1) and right (1) in turn.
constexpr float Alternating(int row) { return row % 2 == 0 ? -1 : 1; }

/// `addRow` is given the row's number.
PlatformLayout Course(int rows, void (*addRow)(SceneObject& root, int row)) {
    return [=](SceneObject& root) -> SplineHelper& {
        for (int row = 0; row < rows; ++row) addRow(root, row);
        return AddStraightRoad(root, RowZ(rows - 1) + kRunOut);
    };
}

/// Pieces that lead up to a row's opening at `x`.
void AddGuide(SceneObject& root, int row, float x) { AddOwnColorLane(root, {x, 0, RowZ(row) - 12}, 5); }

Motion& AddRig(SceneObject& root, const Vec3& position, Motion::ManipulationType type, Motion::OnAxis axis) {
    auto& motion = root.AddChild("Rig", position).Add<Motion>();
    motion._type = type;
    motion._axis = axis;
    return motion;
}

/// Wide and tall, since it may reach back over a platform that bends or climbs.
void AddTripwire(SceneObject& object, float distanceBefore) {
    AddTrigger(object, {80, 60, 4}, {0, 0, -distanceBefore});
}

void AddMarks(SceneObject& root, const Vec3& position, float width) {
    const auto model = [width](MeshBuilder& mesh) { ModelStripes(mesh.At({0, 0.03f, 0}, {90, 0, 0}), {width, 4}, 0); };
    AddModel(root, "Marks", SharedMesh("Marks" + std::to_string(width), model), PaintedMaterial(), position)
        .castsShadows = false;
}

void StillRow(SceneObject& root, int row) {
    constexpr float kWidth = 5;
    if (row == 0) {
        AddWall(root, {0, 0, RowZ(row)}, kWidth);
        AddGuide(root, row, -6);
        AddCoins(root, {6, 0, RowZ(row) - 4}, 3);
        return;
    }
    for (const float side : {-1.0f, 1.0f}) AddWall(root, {side * (kRoadWidth - kWidth) / 2, 0, RowZ(row)}, kWidth);
    AddGuide(root, row, 0);
}

void SlalomRow(SceneObject& root, int row) {
    AddWall(root, {Alternating(row) * kHalfX, 0, RowZ(row)}, kRoadWidth / 2);
    AddGuide(root, row, -Alternating(row) * kHalfX);
}

/// The crate sweeps most of the road, but never the far edge.
void SlidingRow(SceneObject& root, int row) {
    const float side = Alternating(row);
    auto& motion = AddRig(root, {side * 6.5f, 0, RowZ(row)}, Motion::ManipulationType::Move,
                          side < 0 ? Motion::OnAxis::X : Motion::OnAxis::NX);
    motion._moveAmt = Motion::MoveAmount::Small;
    AddCrate(motion.Object(), {});
    AddGuide(root, row, -side * 6);
}

/// A boom on one kerb swings out across its half of the road and back.
void SwingingRow(SceneObject& root, int row) {
    const float side = Alternating(row);
    auto& motion =
        AddRig(root, {side * kRoadWidth / 2, 0, RowZ(row)}, Motion::ManipulationType::Rotate, Motion::OnAxis::Y);
    motion.Object().SetLocalEulerAngles({0, side < 0 ? -60 : 120, 0});
    motion._rotType = Motion::RotateType::HalfAndBack;
    motion._rotAngle = 120;
    AddArm(motion.Object(), 0, 10);
    AddGuide(root, row, -side * 5);
}

void SpinningRow(SceneObject& root, int row) {
    const float side = Alternating(row);
    auto& motion = AddRig(root, {side * 4, 0, RowZ(row)}, Motion::ManipulationType::Rotate, Motion::OnAxis::Y);
    motion._rotAngle = side * 270;
    AddArm(motion.Object(), -5, 5);
    AddGuide(root, row, -side * 5);
}

/// A wall shoots up from marked road. It is nearly all there half a second before the fastest character is.
void TriggeredRow(SceneObject& root, int row) {
    constexpr float kSunk = kWallHeight - 0.2f;
    const Vec3 position{-Alternating(row) * kHalfX, 0, RowZ(row)};
    auto& motion = AddRig(root, position - kUp * kSunk, Motion::ManipulationType::OnTriggerMove, Motion::OnAxis::Y);
    motion._moveType = Motion::MoveType::Once;
    motion._speed = Motion::Speed::Fast;
    motion._moveAmt = Motion::MoveAmount::Custom;
    motion._customMoveAmount = kSunk;
    motion._onTriggerEaseType = Ease::OutExpo;
    AddTripwire(motion.Object(), 50);
    AddWall(motion.Object(), {}, kRoadWidth / 2);
    AddMarks(root, position, kRoadWidth / 2);
    AddGuide(root, row, -position.x);
}

/// Crates drop onto marked road. The fall takes a second at most, so they are down before the fastest character is
/// there.
void FallingRow(SceneObject& root, int row) {
    const float side = Alternating(row);
    for (const float x : {side * 1.6f, side * 6.5f}) {
        SceneObject& crate = AddCrate(root, {x, 8, RowZ(row)});
        crate.Require<RigidBody>().mass = 500;
        crate.Require<RigidBody>().continuous = true;
        AddTripwire(crate, 72);
        crate.Add<Motion>()._type = Motion::ManipulationType::OnTriggerFreeFall;
    }
    AddMarks(root, {side * 4, 0, RowZ(row)}, kRoadWidth / 2);
    AddGuide(root, row, -side * 5);
}

/// The coins under the bar are for a short stack.
void OverheadRow(SceneObject& root, int row) {
    const float side = Alternating(row);
    AddOverheadBar(root, side, RowZ(row));
    AddCoins(root, {side * 5, 0, RowZ(row) - 4}, 3);
    AddGuide(root, row, -side * kHalfX);
}

}  // namespace

void RegisterObstacleCourses(Library& library) {
    RegisterPlatform(library, "ObstacleStill", Course(2, StillRow));
    RegisterPlatform(library, "ObstacleSlalom", Course(3, SlalomRow));
    RegisterPlatform(library, "ObstacleSliding", Course(2, SlidingRow));
    RegisterPlatform(library, "ObstacleSwinging", Course(2, SwingingRow));
    RegisterPlatform(library, "ObstacleSpinning", Course(2, SpinningRow));
    RegisterPlatform(library, "ObstacleTriggered", Course(2, TriggeredRow));
    RegisterPlatform(library, "ObstacleFalling", Course(2, FallingRow));
    RegisterPlatform(library, "ObstacleOverhead", Course(2, OverheadRow));
}

}  // namespace hh::content
