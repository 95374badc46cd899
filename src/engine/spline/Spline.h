#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace hh {

/// A control point. The tangents are the positions of its two Bezier handles; one left on `position` is chosen so that
/// the curve runs smoothly through its neighbours.
struct SplinePoint {
    /// With automatic handles.
    static SplinePoint At(const Vec3& position, float size) { return {position, position, position, size}; }
    /// With handles `handle` before and after it.
    static SplinePoint Heading(const Vec3& position, const Vec3& handle, float size) {
        return {position, position - handle, position + handle, size};
    }

    /// Takes the handles along.
    void MoveTo(const Vec3& to) {
        tangentIn += to - position;
        tangentOut += to - position;
        position = to;
    }

    Vec3 position;
    Vec3 tangentIn;
    Vec3 tangentOut;
    float size = 1;  // the width there
};

/// A place on a spline, in world space. It never banks: `right` is level.
struct SplineSample {
    Vec3 position;
    Vec3 forward;
    Vec3 up;
    Vec3 right;
    float size = 0;
    double percent = 0;

    Quat Rotation() const { return LookRotation(forward, up); }
};

/// A curve through control points that moves with its object, which must not be scaled. A percent, 0..1 and clamped to
/// that, is a share of the length.
class Spline : public Component {
public:
    enum class Space { Local, World };

    Spline() = default;
    explicit Spline(std::vector<SplinePoint> points) : m_Points(std::move(points)) {}

    int PointCount() const { return static_cast<int>(m_Points.size()); }
    SplinePoint GetPoint(int index, Space space) const;
    /// Queries see the change at once.
    void SetPoint(int index, const SplinePoint& point, Space space);
    const std::vector<SplinePoint>& LocalPoints() const { return m_Points; }
    void SetLocalPoints(std::vector<SplinePoint> points);

    SplineSample Evaluate(double percent) const;
    SplineSample EvaluateAtPoint(int index) const;
    /// The nearest sample.
    SplineSample Project(const Vec3& worldPosition) const;
    /// The percent reached by going `distance` forward from `fromPercent`.
    double Travel(double fromPercent, float distance) const;
    float Length(double fromPercent = 0, double toPercent = 1) const;

private:
    /// The curve is flattened into these, in local space, when it is first asked about after a change.
    struct Node {
        Vec3 position;
        Vec3 forward;
        float size = 0;
        float distance = 0;  // from the start
    };

    /// The box around a run of nodes, so that a projection may pass over the runs that lie too far away.
    struct Run {
        Vec3 min;
        Vec3 max;
    };

    const std::vector<Node>& Nodes() const;
    SplineSample SampleAt(float distance) const;

    std::vector<SplinePoint> m_Points;
    mutable std::vector<Node> m_Nodes;
    mutable std::vector<Run> m_Runs;
    mutable std::vector<float> m_PointDistances;
};

}  // namespace hh
