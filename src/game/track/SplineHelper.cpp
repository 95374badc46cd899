/*
 * Serves as the link between a platform and its spline. The first and last control points are
 * remembered at creation in local space, so that a reused platform can undo AdjustEndLength.
 * Changes to the shape go out through onDirty, while reaching the end goes out through
 * onNextSpline.
 */
#include "game/track/SplineHelper.h"

#include "game/track/ISplinePlatform.h"

namespace hh {
namespace {

SplineJoint JointAt(const Spline& spline, int pointIndex) {
    const SplineSample sample = spline.EvaluateAtPoint(pointIndex);
    return {sample.position, sample.Rotation()};
}

}  // namespace

void SplineHelper::OnCreate() {
    defStartPoint = spline->LocalPoints().front();
    defEndPoint = spline->LocalPoints().back();
}

void SplineHelper::Init(ISplinePlatform* plat) {
    attatchedPlatform = plat;
    // Joints are read once, in world space. AdjustEndLength does not refresh them, so a length set
    // after Init leaves endJoint where it was.
    startJoint = JointAt(*spline, 0);
    endJoint = JointAt(*spline, spline->PointCount() - 1);
}

SplineResult SplineHelper::GetEvaluatedResult(double percentage) const {
    const SplineSample sample = spline->Evaluate(percentage);
    return {sample.position, sample.Rotation(), sample.size, sample.right};
}

SplineResult SplineHelper::GetNearestProjectedResult(const Vec3& worldPos) const {
    const SplineSample sample = spline->Project(worldPos);
    return {.position = sample.position, .rotation = sample.Rotation()};
}

void SplineHelper::AdjustEndLength(float zVal) {
    SplinePoint end = spline->LocalPoints().back();
    end.MoveTo({end.position.x, end.position.y, zVal});
    spline->SetPoint(spline->PointCount() - 1, end, Spline::Space::Local);
    ForceDirtySpline();
}

void SplineHelper::ResetSpine() {
    const auto& points = spline->LocalPoints();
    // Unmoved ends return early, which spares the listeners of onDirty a needless rebuild.
    if (points.front().position == defStartPoint.position && points.back().position == defEndPoint.position) return;
    spline->SetPoint(0, defStartPoint, Spline::Space::Local);
    spline->SetPoint(spline->PointCount() - 1, defEndPoint, Spline::Space::Local);
    // The next use may leave the length alone, and must not find this one's road.
    ForceDirtySpline();
}

void SplineHelper::OnSplineEndReached() {
    // A side path has no platform and raises nothing. The event can carry null, when the platform
    // has no next spline.
    if (attatchedPlatform) onNextSpline.Raise(attatchedPlatform->GetNextSpline());
}

}  // namespace hh
