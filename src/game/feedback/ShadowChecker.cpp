/*
 * Measures the frame rate once, in real time, then leaves the light alone.
 */
#include "game/feedback/ShadowChecker.h"

#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"

namespace hh {
namespace {

constexpr int overTime = 5;  // seconds
constexpr int kLeastFramesPerSecond = 25;

}  // namespace

void ShadowChecker::OnUpdate() {
    if (flag) return;
    ++frameCounter;
    timeCounter += Time::UnscaledDelta();
    if (timeCounter < overTime) return;
    flag = true;
    // 25 * 5 = 125: with 124 frames the shadows go, with 125 they stay.
    if (frameCounter < kLeastFramesPerSecond * overTime) Object().Require<Light>().shadows = false;
}

}  // namespace hh
