/*
 * Turns control points into a curve that can be asked for a place by distance, by percent or by
 * nearness. The first query after a change flattens the Bezier stretches into nodes with running
 * distances, and also notes a box for each run and the distance of each control point. Queries for
 * a place end in `SampleAt`, which interpolates between two nodes in local space and carries the
 * result into world space. An empty node list is the sign to rebuild, so whatever changes the
 * points must clear it.
 */
#include "engine/spline/Spline.h"

#include "engine/scene/SceneObject.h"

namespace hh {
namespace {

constexpr float kNodeSpacing = 1;
/// Segments to a run. A run is passed over when even its box lies further than the nearest segment found plus this
/// slack, which is far more than rounding can make of a distance.
constexpr std::size_t kRunLength = 8;
constexpr float kRunSlack = 0.01f;

/// One stretch between two control points.
struct Bezier {
    Vec3 At(float t) const {
        const float u = 1 - t;
        return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
    }
    // The derivative of the curve without its factor of 3, which normalizing would drop anyway.
    // `kForward` stands in where no direction comes out.
    Vec3 DirectionAt(float t) const {
        const float u = 1 - t;
        const Vec3 direction = Normalized(u * u * (b - a) + 2 * u * t * (c - b) + t * t * (d - c));
        return direction == Vec3() ? kForward : direction;
    }
    // The path over the handles is never shorter than the curve, so it serves as a cheap upper
    // estimate when choosing the number of steps.
    float HullLength() const { return glm::distance(a, b) + glm::distance(b, c) + glm::distance(c, d); }

    Vec3 a, b, c, d;
};

// Needs a point after `index`. An automatic handle lies a third of the chord away from its point,
// parallel to the line between that point's neighbours. With points at z 0, 3 and 9, the first
// stretch has a reach of 1 and handles at z 1 and 2.
Bezier StretchAfter(const std::vector<SplinePoint>& points, std::size_t index) {
    const SplinePoint& from = points[index];
    const SplinePoint& to = points[index + 1];
    const float reach = glm::distance(from.position, to.position) / 3;
    // A handle that was moved along with its point may have picked up rounding, so "on the point" has a tolerance.
    const auto handle = [&](std::size_t at, const Vec3& given, float sign) {
        const Vec3& position = points[at].position;
        if (glm::distance(given, position) > 0.01f) return given;
        // At either end of the spline the point itself replaces the missing neighbour, which
        // leaves the direction of its only chord.
        const Vec3 across = points[std::min(at + 1, points.size() - 1)].position - points[at > 0 ? at - 1 : 0].position;
        return position + Normalized(across) * reach * sign;
    };
    return {from.position, handle(index, from.tangentOut, 1), handle(index + 1, to.tangentIn, -1), to.position};
}

// Handles are positions too, so they are mapped like the point itself. The size is carried over as
// it is.
template <class Transform>
SplinePoint Mapped(const SplinePoint& point, Transform transform) {
    return {transform(point.position), transform(point.tangentIn), transform(point.tangentOut), point.size};
}

}  // namespace

SplinePoint Spline::GetPoint(int index, Space space) const {
    // A negative index becomes a huge one in the cast, so `at` throws for it just as for one past
    // the end.
    const SplinePoint& point = m_Points.at(static_cast<std::size_t>(index));
    return space == Space::Local ? point : Mapped(point, [&](const Vec3& p) { return Object().TransformPoint(p); });
}

void Spline::SetPoint(int index, const SplinePoint& point, Space space) {
    m_Points.at(static_cast<std::size_t>(index)) =
        space == Space::Local ? point : Mapped(point, [&](const Vec3& p) { return Object().InverseTransformPoint(p); });
    // Clearing the nodes is enough, as `Nodes` refills the runs and the point distances along with
    // them.
    m_Nodes.clear();
}

void Spline::SetLocalPoints(std::vector<SplinePoint> points) {
    m_Points = std::move(points);
    m_Nodes.clear();
}

const std::vector<Spline::Node>& Spline::Nodes() const {
    if (!m_Nodes.empty()) return m_Nodes;
    if (m_Points.size() < 2) throw std::logic_error("A spline needs two points");

    m_Nodes.push_back({m_Points[0].position, StretchAfter(m_Points, 0).DirectionAt(0), m_Points[0].size, 0});
    m_PointDistances = {0};
    for (std::size_t i = 0; i + 1 < m_Points.size(); ++i) {
        const Bezier stretch = StretchAfter(m_Points, i);
        // The limits keep a short stretch curved and a long one affordable: a hull of 10 gives 10
        // steps, one of 2 gives 4 and one of 1000 gives 256.
        const int steps = std::clamp(SaturatingCast<int>(stretch.HullLength() / kNodeSpacing), 4, 256);
        // Step 0 is left out because the last node pushed already stands there.
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            const Vec3 position = stretch.At(t);
            const float distance = m_Nodes.back().distance + glm::distance(m_Nodes.back().position, position);
            m_Nodes.push_back(
                {position, stretch.DirectionAt(t), Lerp(m_Points[i].size, m_Points[i + 1].size, t), distance});
        }
        m_PointDistances.push_back(m_Nodes.back().distance);
    }
    // Run r holds segments r * kRunLength + 1 to (r + 1) * kRunLength, each from the node before it.
    m_Runs.clear();
    // Neighbouring runs share a node, so that the segment between them lies wholly in one box.
    // With 20 nodes, the runs cover nodes 0 to 8, 8 to 16 and 16 to 19.
    for (std::size_t first = 0; first + 1 < m_Nodes.size(); first += kRunLength) {
        Run run{m_Nodes[first].position, m_Nodes[first].position};
        for (std::size_t i = first + 1; i <= std::min(first + kRunLength, m_Nodes.size() - 1); ++i) {
            run.min = glm::min(run.min, m_Nodes[i].position);
            run.max = glm::max(run.max, m_Nodes[i].position);
        }
        m_Runs.push_back(run);
    }
    return m_Nodes;
}

SplineSample Spline::SampleAt(float distance) const {
    const auto& nodes = Nodes();
    // Leaving the first and last node out of the search means that `to` is a node with one before
    // it, whatever the distance. With nodes at 0, 1 and 2, a distance of 1.5 finds the node at 2
    // and a `t` of 0.5.
    const auto to = std::ranges::lower_bound(nodes.begin() + 1, nodes.end() - 1, distance, {}, &Node::distance);
    const Node& from = to[-1];
    const float span = to->distance - from.distance;
    // Nodes on the same spot have no span to divide by.
    const float t = span > 0 ? (distance - from.distance) / span : 0;

    SplineSample sample;
    sample.position = Object().TransformPoint(Lerp(from.position, to->position, t));
    sample.forward = Normalized(Object().Rotation() * Lerp(from.forward, to->forward, t));
    sample.right = Normalized(glm::cross(kUp, sample.forward));
    sample.up = glm::cross(sample.forward, sample.right);
    sample.size = Lerp(from.size, to->size, t);
    sample.percent = nodes.back().distance > 0 ? Clamp01(distance / nodes.back().distance) : 0;
    return sample;
}

SplineSample Spline::Evaluate(double percent) const {
    SplineSample sample = SampleAt(Length(0, percent));
    // The percent that `SampleAt` works out has been through a float distance, so the one asked
    // for is put back.
    sample.percent = std::clamp(percent, 0.0, 1.0);
    return sample;
}

SplineSample Spline::EvaluateAtPoint(int index) const {
    // Called for its side effect: it fills `m_PointDistances` if the points have changed.
    Nodes();
    return SampleAt(m_PointDistances.at(static_cast<std::size_t>(index)));
}

// The first of the nearest segments decides, as if every segment were measured in order. A run is only passed over
// when none of its segments can be as near as one already measured, so which runs are measured changes nothing.
SplineSample Spline::Project(const Vec3& worldPosition) const {
    const auto& nodes = Nodes();
    const Vec3 point = Object().InverseTransformPoint(worldPosition);
    // Squared distance to the segment from node i - 1 to node i, with `t` set to the nearest place
    // on it. The lower limit on the divisor gives a segment without length a `t` of 0.
    const auto squaredTo = [&](std::size_t i, float& t) {
        const Vec3 along = nodes[i].position - nodes[i - 1].position;
        const Vec3 offset = point - nodes[i - 1].position;
        t = Clamp01(glm::dot(offset, along) / std::max(glm::dot(along, along), 1e-12f));
        const Vec3 gap = offset - along * t;
        return glm::dot(gap, gap);
    };
    // Zero for a point inside the box. An axis on which the point lies within the box adds
    // nothing: 3 units off on x alone gives 9.
    const auto boxSquared = [&](const Run& run) {
        const Vec3 outside = glm::max(glm::max(run.min - point, point - run.max), Vec3());
        return glm::dot(outside, outside);
    };
    // The first segment and the one past the last: with 20 nodes, run 2 gives 17 and 20.
    const auto segments = [&](std::size_t run) {
        return std::pair(run * kRunLength + 1, std::min((run + 1) * kRunLength + 1, nodes.size()));
    };

    // Any segment of the run whose box is nearest gives a bound that the nearest segment cannot exceed.
    std::size_t closest = 0;
    float closestBox = std::numeric_limits<float>::max();
    for (std::size_t run = 0; run < m_Runs.size(); ++run) {
        if (const float box = boxSquared(m_Runs[run]); box < closestBox) {
            closestBox = box;
            closest = run;
        }
    }
    float bound = std::numeric_limits<float>::max();
    float t = 0;
    for (auto [i, end] = segments(closest); i < end; ++i) bound = std::min(bound, squaredTo(i, t));
    const float reach = std::sqrt(bound) + kRunSlack;

    float nearestSquared = std::numeric_limits<float>::max();
    float nearestDistance = 0;
    for (std::size_t run = 0; run < m_Runs.size(); ++run) {
        // The slack is added to the distance before squaring: a bound of 4 gives a reach of 2.01,
        // so only boxes beyond 4.0401 are passed over.
        if (boxSquared(m_Runs[run]) > reach * reach) continue;
        for (auto [i, end] = segments(run); i < end; ++i) {
            if (const float squared = squaredTo(i, t); squared < nearestSquared) {
                nearestSquared = squared;
                nearestDistance = Lerp(nodes[i - 1].distance, nodes[i].distance, t);
            }
        }
    }
    return SampleAt(nearestDistance);
}

double Spline::Travel(double fromPercent, float distance) const {
    const double length = Length();
    // On a length of 20, going 5 from 0.5 reaches 0.75. A curve without length counts as travelled
    // at once, so a follower on it arrives instead of waiting forever.
    return length > 0 ? std::clamp(fromPercent + distance / length, 0.0, 1.0) : 1;
}

float Spline::Length(double fromPercent, double toPercent) const {
    // The order of the two percents does not matter.
    const double share = std::abs(std::clamp(toPercent, 0.0, 1.0) - std::clamp(fromPercent, 0.0, 1.0));
    return static_cast<float>(share * Nodes().back().distance);
}

}  // namespace hh
