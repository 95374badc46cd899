#pragma once

#include "engine/core/Math.h"
#include "game/base/PoolItem.h"

namespace hh {

class PlatformV2;
class SplineFollower;
class SplineHelper;
struct SplineSample;

/// Carries the character or the boss along the track, from one platform's spline to the next, at an offset from it.
class SplineFollowerHelper : public Component, public IResetToDefaults {
public:
    /// How far short of the road's edge steering stops.
    static constexpr float kEdgeMargin = 2;

    /// After a blend, with the new spline.
    static inline Event<SplineHelper*> onSplineSwitched;

    Ref<SplineFollower> follower;

    /// Leaves it standing at the start of the spline.
    void Init(SplineHelper* spline);
    /// Null is refused with a warning.
    void SetSpline(SplineHelper* spline);
    /// Changes spline without moving the object. Further blends are ignored for `delay` seconds.
    void BlendToSpline(SplineHelper* spline, float delay);
    SplineHelper* CurrentSpline() const { return currSplineHelper; }
    /// Null on the finish platform.
    PlatformV2* CurrentPlatform() const { return m_CurrentPlatform; }

    /// With `isManual` the object eases towards its offset place instead of sitting on the spline.
    void StartFollow(float speed, bool isManual);
    void StopFollow();
    void SetFollowSpeed(float speed);

    /// Makes the current offset the base that `SetOffset` adds to.
    void OnTouchStart() { baseOffset = offset; }
    // Both keep the sideways part on the road.
    void SetOffset(const Vec3& off) { SetRawOffset(baseOffset + off); }
    void SetRawOffset(const Vec3& rawOff);
    void ResetOffset() { baseOffset = offset = {}; }
    const Vec3& GetOffset() const { return offset; }

    /// Snaps the object to the middle of the road at that percentage.
    void ResetSpline(double percent);
    void SetPercent(double percent);
    /// A distance beyond this spline's end goes to the start of the next one, and no further.
    void SetDistance(float distance);
    /// Snaps the object to its offset place.
    void ForceUpdate();
    /// Tells the current platform how far along world z the character is.
    void UpdatePercentage(float worldDistance);

    double GetPercent() const;
    Vec3 GetSplinePos() const;
    Vec3 GetSplinePosAtPercent(float percent) const;

    void ResetToDefaults() override;

protected:
    void OnEnable() override;

private:
    void OnFollowerMoved();
    void OnEndReached();
    void FallBackToMainPath();
    void UpdateCurrentPlatform();
    void PlaceOn(SplineHelper& spline, double percent);
    void MeasureWidth(const SplineSample& sample);
    /// Takes the object those shares of the way to its offset place and to the spline's heading.
    void Approach(float moveShare, float turnShare);

    Ref<PlatformV2> m_CurrentPlatform;
    Ref<SplineHelper> currSplineHelper;
    Vec3 offset;
    Vec3 baseOffset;
    float maxXOffset = 0;
    double m_NextBlendTime = 0;
    bool manualFollow = false;
    bool isInit = false;
    bool isPlayer = false;
};

}  // namespace hh
