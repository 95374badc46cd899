#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace hh {

/// Looks along its object's forward axis.
class Camera : public Component {
public:
    /// The camera enabled last, or null.
    static Camera* Main();

    static Mat4 Perspective(float fieldOfView, float aspect, float nearPlane, float farPlane);
    static Mat4 Orthographic(const Rect& view, float nearPlane, float farPlane);

    float fieldOfView = 60;  // vertical
    float nearPlane = 0.5f;
    float farPlane = 600;
    Color background = kBlack;
    /// Replaces the perspective that the fields above give.
    std::optional<Mat4> customProjection;
    /// Asks for the scene's depth to be kept after drawing.
    bool depthTexture = false;

    Mat4 Projection() const;
    Mat4 View() const;
    /// x and y in pixels from the screen's bottom left; z is the distance ahead of the camera.
    Vec3 WorldToScreen(const Vec3& world) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hh
