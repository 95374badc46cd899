#pragma once

#include "engine/spline/Spline.h"

namespace hh {

class ISplinePlatform;

/// Where a platform begins or ends, in world space.
struct SplineJoint {
    Vec3 Position;
    Quat Rotation;
};

/// A place on a track spline, in world space. A projection leaves `size` and `right` zero.
struct SplineResult {
    Vec3 position;
    Quat rotation;
    float size = 0;
    Vec3 right;
};

/// One spline of a platform: its main one, a side path, or the line that a lane is laid along.
class SplineHelper : public Component {
public:
    static inline Event<SplineHelper*> onNextSpline;
    /// The spline's shape has changed, so whatever was built along it is out of date.
    static inline Event<SplineHelper*> onDirty;

    Ref<Spline> spline;

    /// Binds the spline to its platform, which must already be in place, and takes the joints.
    void Init(ISplinePlatform* plat);
    /// Null for a side path.
    ISplinePlatform* AttatchedPlatform() const { return attatchedPlatform; }

    float GetWorldDistance() const { return spline->Length(); }
    const SplineJoint& GetStartJoint() const { return startJoint; }
    const SplineJoint& GetEndJoint() const { return endJoint; }
    SplineResult GetEvaluatedResult(double percentage) const;
    SplineResult GetNearestProjectedResult(const Vec3& worldPos) const;
    double GetPercentForPosition(const Vec3& worldPos) const { return spline->Project(worldPos).percent; }
    /// The percentage that lies that far from the start.
    double Travel(float worldDistance) const { return spline->Travel(0, worldDistance); }

    /// Moves the last control point to that local z.
    void AdjustEndLength(float zVal);
    /// Puts both ends back where the template had them.
    void ResetSpine();
    void ForceDirtySpline() { onDirty.Raise(this); }
    void OnSplineEndReached();

protected:
    void OnCreate() override;

private:
    SplineJoint startJoint;
    SplineJoint endJoint;
    SplinePoint defStartPoint;
    SplinePoint defEndPoint;
    Ref<ISplinePlatform> attatchedPlatform;
};

}  // namespace hh
