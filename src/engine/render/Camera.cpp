/*
 * Turns a camera's fields and its object's pose into matrices, and maps world points to pixels
 * through both. Enabling and disabling a camera edits the list in `LatestEnabled`, from which
 * `Main` picks the current one.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Application.h"
#include "engine/render/LatestEnabled.h"
#include "engine/scene/SceneObject.h"

namespace hh {

Camera* Camera::Main() { return LatestEnabled<Camera>::Get(); }
void Camera::OnEnable() { LatestEnabled<Camera>::Add(*this); }
void Camera::OnDisable() { LatestEnabled<Camera>::Remove(*this); }

Mat4 Camera::Perspective(float fieldOfView, float aspect, float nearPlane, float farPlane) {
    return glm::perspective(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
}

Mat4 Camera::Orthographic(const Rect& view, float nearPlane, float farPlane) {
    return glm::ortho(view.min.x, view.max.x, view.min.y, view.max.y, nearPlane, farPlane);
}

Mat4 Camera::Projection() const {
    if (customProjection) return *customProjection;
    // At least one pixel each way, so that a screen without height does not divide by zero below.
    const Vec2 screen = glm::max(Application::GetHost().ScreenSize(), 1);
    return Perspective(fieldOfView, screen.x / screen.y, nearPlane, farPlane);
}

Mat4 Camera::View() const {
    // The inverse of the object's pose, leaving out its scale: translate back first, then rotate
    // back.
    return glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Vec3 Camera::WorldToScreen(const Vec3& world) const {
    constexpr float kLeastW = 1e-5f;
    const Vec4 seen = View() * Vec4(world, 1);
    const Vec4 clip = Projection() * seen;
    // Keeps the division finite for a point level with the camera. Behind it w is negative and x
    // and y come out mirrored, so callers have to look at z too.
    const Vec2 centred = Vec2(clip) / (std::abs(clip.w) < kLeastW ? kLeastW : clip.w);
    return {(centred * 0.5f + 0.5f) * Vec2(Application::GetHost().ScreenSize()), seen.z};
}

}  // namespace hh
