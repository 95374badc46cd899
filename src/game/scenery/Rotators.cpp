/*
 * Turns scenery by an angle that grows every active frame but is applied only in drawn ones.
 * Taking the angle also zeroes it, so no turn is applied twice.
 */
#include "game/scenery/Rotators.h"

#include "engine/Application.h"
#include "engine/core/Time.h"
#include "game/flow/GameManager.h"
#include "game/track/EnvironmentGenerator.h"
#include "game/ui/UITutorial.h"

namespace hh {
namespace {

constexpr float kWheelDegreesPerSecond = 800;

}  // namespace

void SimpleRotator::OnUpdate() {
    unshownDegrees += speed * Time::Delta();
    if (!Application::GetHost().WantsDrawing()) return;
    // Multiplying from the left turns about the world's axis; the wheels multiply from the right,
    // for their own.
    Object().SetRotation(glm::normalize(AngleAxis(std::exchange(unshownDegrees, 0.0f), kUp) * Object().Rotation()));
}

void VehicleWheels::ResetToDefaults() {
    canRotate = false;
    eopMult = 1;
    unshownDegrees = 0;
}

void VehicleWheels::OnEnable() {
    Listen(GameManager::onGameStart, [this] { canRotate = true; });
    Listen(UITutorial::onTutorialStatus, &VehicleWheels::OnTutorialStatus);
}

void VehicleWheels::OnUpdate() {
    if (!canRotate) return;
    // At a game speed and `dir` of 1, a frame of 0.02 seconds adds 16 degrees.
    unshownDegrees +=
        eopMult * Time::Delta() * dir * kWheelDegreesPerSecond * EnvironmentGenerator::Instance().gameSpeed;
    if (!Application::GetHost().WantsDrawing()) return;
    const float degrees = std::exchange(unshownDegrees, 0.0f);
    Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * AngleAxis(degrees, kRight)));
}

}  // namespace hh
