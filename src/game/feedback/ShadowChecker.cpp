#include "game/feedback/ShadowChecker.h"

#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"

namespace hh {
namespace {

constexpr int kTestSeconds = 5;
constexpr int kLeastFramesPerSecond = 25;

}  // namespace

void ShadowChecker::OnUpdate() {
    if (m_Tested) return;
    ++m_Frames;
    m_Seconds += Time::UnscaledDelta();
    if (m_Seconds < kTestSeconds) return;
    m_Tested = true;
    if (m_Frames < kLeastFramesPerSecond * kTestSeconds) Object().Require<Light>().shadows = false;
}

}  // namespace hh
