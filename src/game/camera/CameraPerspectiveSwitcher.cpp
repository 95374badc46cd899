/*
 * Blends the main camera between two projections. The switcher builds both matrices on its first
 * frame, and Space sends the other one to the blender beside it, which writes the camera's
 * projection each frame.
 */
#include "game/camera/CameraPerspectiveSwitcher.h"

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace hh {

void MatrixBlender::BlendToMatrix(const Mat4& targetMatrix, float duration) {
    // Two blends would both write the projection.
    StopAllRoutines();
    StartRoutine(Blend(Camera::Main()->Projection(), targetMatrix, duration));
}

Routine MatrixBlender::Blend(Mat4 from, Mat4 to, float duration) {
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        Camera::Main()->customProjection = Lerp(from, to, elapsed / duration);
        co_await Wait::Frame();
    }
    // The loop ends short of the full share, so the exact target is set here; a duration of 0
    // comes straight to this line.
    Camera::Main()->customProjection = to;
}

void CameraPerspectiveSwitcher::OnFirstFrame() {
    const Vec2 screen(Input::ScreenSize());
    const float aspect = screen.x / screen.y;
    // The size is half the view's height: 4 on a 2:1 screen gives a half width of 8.
    const Vec2 half{orthographicSize * aspect, orthographicSize};
    ortho = Camera::Orthographic({-half, half}, near, far);
    perspective = Camera::Perspective(fov, aspect, near, far);
    Camera::Main()->customProjection = ortho;
    orthoOn = true;
}

void CameraPerspectiveSwitcher::OnUpdate() {
    if (!Input::WasKeyPressed(Key::Space)) return;
    orthoOn = !orthoOn;
    Object().Require<MatrixBlender>().BlendToMatrix(orthoOn ? ortho : perspective, 1);
}

}  // namespace hh
