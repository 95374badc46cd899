/*
 * Each update moves a percent along the spline, poses the object there and then raises `moved`.
 * Setting the percent or the spline leaves the pose alone until the next update that follows.
 */
#include "engine/spline/SplineFollower.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace hh {

void SplineFollower::SetPercent(double percent) { m_Percent = std::clamp(percent, 0.0, 1.0); }

void SplineFollower::SetDistance(float distance) { SetPercent(m_Spline->Travel(0, distance)); }

SplineSample SplineFollower::Sample() const { return m_Spline->Evaluate(m_Percent); }

void SplineFollower::OnUpdate() {
    if (!follow || !m_Spline) return;
    Advance(speed * Time::Delta());
    ApplyPose();
    moved.Raise();
}

void SplineFollower::Advance(float distance) {
    // All conditions are tested again after an arrival, since a handler may stop the follower,
    // change its spline or set its percent back.
    while (follow && m_Spline && m_Percent < 1 && distance > 0) {
        const float left = m_Spline->Length(m_Percent, 1);
        m_Percent = m_Spline->Travel(m_Percent, distance);
        if (m_Percent < 1) return;
        // Each arrival uses up at least a little distance, so splines without length cannot keep
        // the loop going forever.
        distance -= std::max(left, 0.001f);
        endReached.Raise();
    }
}

void SplineFollower::ApplyPose() {
    if (!m_Spline || (!appliesPosition && !appliesRotation)) return;
    const SplineSample sample = Sample();
    if (appliesPosition) Object().SetPosition(sample.position);
    if (appliesRotation) Object().SetRotation(sample.Rotation());
}

}  // namespace hh
