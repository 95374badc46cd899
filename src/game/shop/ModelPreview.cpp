/*
 * Creates character models under a parent and animates them. `Show` swaps the model and starts a
 * timer, whose ticks then scale it up to full size.
 */
#include "game/shop/ModelPreview.h"

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/scene/Templates.h"
#include "game/base/Tags.h"

namespace hh {
namespace {

constexpr float kReplacedScale = 0.8f;

}  // namespace

SceneObject& InstantiateCharacter(std::string_view modelName, SceneObject& parent) {
    return Templates::Instantiate(fmt::format("Prefabs/{}/{}", GetTagFor(GameTags::Character), modelName), &parent);
}

void ModelPreview::OnCreate() {
    m_StartRotation = Object().LocalRotation();
    // The last tick comes with the full duration elapsed, and so gives the full size.
    popTimer.onTick.Subscribe(this, [this] {
        const float t = popTimer.NormalizedElapsed();
        // The squared time makes the growth start slowly: halfway through, a replacement has the
        // scale 0.8 + 0.2 * 0.25 = 0.85.
        previewInstance->SetLocalScale(Vec3(popTimer.IsOver() ? 1 : Lerp(popStartScale, 1.0f, t * t)));
    });
}

void ModelPreview::Show(std::string_view modelName, float replaceSeconds) {
    SceneObject* previous = previewInstance;
    previewInstance = InstantiateCharacter(modelName, Object());
    if (previous) {
        // Hidden at once, so the old model is not seen beside the new one whenever its destruction
        // takes effect.
        previous->SetActive(false);
        previous->Destroy();
    }
    Object().SetLocalRotation(m_StartRotation);
    popStartScale = previous ? kReplacedScale : 0;
    previewInstance->SetLocalScale(Vec3(popStartScale));
    popTimer.Start(previous ? replaceSeconds : 0);
}

void RotateObject::OnUpdate() {
    // The axis must not be zero, as it is normalized. At 90 degrees per second, a frame of 0.02 s
    // turns by 1.8 degrees.
    const Quat turn = glm::angleAxis(glm::radians(speed * Time::Delta()), glm::normalize(rotateAxis));
    // Multiplying on the right turns about the object's own axis; normalizing keeps rounding
    // errors from building up.
    Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * turn));
}

}  // namespace hh
