/*
 * Supplies the invisible walls that pen in the pieces beside the road, and a confetti look whose
 * speed and amount are left to the caller.
 */
#include "content/finish/FinishKit.h"

#include "content/track/RoadKit.h"
#include "game/base/Tags.h"

namespace hh::content {

void AddDampingWall(SceneObject& parent, const Vec3& foot, const Vec2& footprint) {
    constexpr float kBelowFloor = 4;
    SceneObject& wall = parent.AddChild("DampingWall", foot);
    wall.SetTag(Tags::kDampingWall);
    // The box is centred at 300 / 2 - 4 = 146, so it spans -4 to 296 and leaves no gap at the
    // floor.
    AddSolid(wall, {footprint.x, kPenHeight, footprint.y}, {0, kPenHeight / 2 - kBelowFloor, 0});
}

void AddSideWalls(SceneObject& parent, float from, float to) {
    constexpr float kThickness = 6;
    for (const float side : {1.0f, -1.0f}) {
        // Half the thickness is added to the offset, which puts the inner face exactly on the
        // road's edge. `from` must be less than `to`, or the length is not positive.
        AddDampingWall(parent, {side * (kRoadWidth + kThickness) / 2, 0, (from + to) / 2}, {kThickness, to - from});
    }
}

ParticleSettings ConfettiSettings() {
    return {.maxParticles = 300,
            .coneAngle = 22,
            .lifetime = {1.6f, 2.4f},
            .size = {0.4f, 0.7f},
            .spin = {-360, 360},
            .acceleration = {0, -12, 0},
            .drag = 1.2f,
            .look = ParticleSettings::Look::Confetti,
            .palette = {Color::Hex(0xFF4D7E), kFinishGold, Color::Hex(0x2FD4FF), Color::Hex(0x8B5CFF),
                        Color::Hex(0x4BE58B), kWhite}};
}

}  // namespace hh::content
