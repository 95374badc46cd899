#pragma once

#include "engine/spline/Spline.h"

namespace hh {

/// Moves along a spline in its update, at a speed in units per scaled second.
class SplineFollower : public Component {
public:
    /// Raised once on arriving at the end. If a handler moves the follower to another spline, the rest of that frame's
    /// distance is travelled there, so that a joint costs no speed.
    Event<> endReached;
    /// Raised in every frame of following, once it has moved: for whoever places the object in its stead.
    Event<> moved;

    bool follow = false;
    float speed = 0;
    /// Whether it also puts its object on the sample.
    bool appliesPosition = true;
    bool appliesRotation = true;

    Spline* GetSpline() const { return m_Spline; }
    /// Keeps the percent.
    void SetSpline(Spline* spline) { m_Spline = spline; }

    double Percent() const { return m_Percent; }
    void SetPercent(double percent);
    /// From the spline's start.
    void SetDistance(float distance);
    SplineSample Sample() const;

protected:
    void OnUpdate() override;

private:
    void Advance(float distance);
    void ApplyPose();

    Ref<Spline> m_Spline;
    double m_Percent = 0;
};

}  // namespace hh
