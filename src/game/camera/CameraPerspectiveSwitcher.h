#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace hh {

/// Takes the main camera from one projection to another.
class MatrixBlender : public Component {
public:
    void BlendToMatrix(const Mat4& targetMatrix, float duration);

private:
    Routine Blend(Mat4 from, Mat4 to, float duration);
};

/// A developer's tool for the main camera, beside a `MatrixBlender`: it starts the view orthographic, and the Space key
/// switches between that and perspective.
class CameraPerspectiveSwitcher : public Component {
public:
    float fov = 70;
    float near = 1;
    float far = 150;
    float orthographicSize = 4;

protected:
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    Mat4 ortho;
    Mat4 perspective;
    bool orthoOn = false;
};

}  // namespace hh
