#include "game/scenery/Rotators.h"

#include "engine/core/Time.h"
#include "game/flow/GameManager.h"
#include "game/track/EnvironmentGenerator.h"
#include "game/ui/UITutorial.h"

namespace hh {
namespace {

constexpr float kWheelDegreesPerSecond = 800;

}  // namespace

void SimpleRotator::OnUpdate() {
    Object().SetRotation(glm::normalize(AngleAxis(speed * Time::Delta(), kUp) * Object().Rotation()));
}

void VehicleWheels::ResetToDefaults() {
    canRotate = false;
    eopMult = 1;
}

void VehicleWheels::OnEnable() {
    Listen(GameManager::onGameStart, [this] { canRotate = true; });
    Listen(UITutorial::onTutorialStatus, &VehicleWheels::OnTutorialStatus);
}

void VehicleWheels::OnUpdate() {
    if (!canRotate) return;
    const float degrees =
        eopMult * Time::Delta() * dir * kWheelDegreesPerSecond * EnvironmentGenerator::Instance().gameSpeed;
    Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * AngleAxis(degrees, kRight)));
}

}  // namespace hh
