/*
 * Generates primitive shapes as triangles and gathers them into one mesh. Most shape methods build
 * a solid of their own around the origin, either by turning a profile about the y axis with `Spin`
 * or from sheets laid by `AddGrid`. `AddSolid` then drops empty triangles and turns the others to
 * agree with their normals, so generators must get normals right but not winding. `Append` applies
 * the current placement and paint, which is why `At`, `Paint` and `Coarsen` have to precede the
 * shapes they affect. The shared mesh functions run a model on a fresh builder and cache the
 * result by name.
 */
#include "engine/render/MeshBuilder.h"

#include <array>
#include <numeric>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/AppScoped.h"
#include "engine/render/NamedCache.h"

namespace hh {
namespace {

using Index = std::uint32_t;

/// Edges of a profile or outline that meet within about 40 degrees are shaded as one curve.
constexpr float kSmoothCosine = 0.76f;

Index NextIndex(const MeshData& data) { return static_cast<Index>(data.vertices.size()); }

void JoinQuad(MeshData& data, Index a, Index b, Index c, Index d) {
    data.indices.insert(data.indices.end(), {a, b, c, a, c, d});
}

/// A sheet of `cells` quads, whose corners `vertexAt(column, row)` gives.
template <class VertexAt>
void AddGrid(MeshData& data, const Int2& cells, VertexAt vertexAt) {
    const Index first = NextIndex(data);
    const auto stride = static_cast<Index>(cells.x + 1);
    for (int row = 0; row <= cells.y; ++row) {
        for (int column = 0; column <= cells.x; ++column) {
            const Index here = NextIndex(data);
            data.vertices.push_back(vertexAt(column, row));
            // The first row and first column have no quad behind them yet. For a single cell, the
            // vertex 3 completes the quad 0, 2, 3, 1.
            if (here >= first + stride && column > 0) JoinQuad(data, here - stride - 1, here - 1, here, here - stride);
        }
    }
}

float Share(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }
Vec2 OnCircle(float radians) { return {std::cos(radians), std::sin(radians)}; }
float Cross(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }

// For `Spin`, x is the distance from the axis and y the height; for `Extrude`, both lie in the
// plane of the outline.
struct ProfilePoint {
    Vec2 position;
    Vec2 normal;
};

/// The path's points with the normals to their right. A crease comes twice, once for each side.
std::vector<ProfilePoint> WithNormals(std::span<const Vec2> path) {
    std::vector<ProfilePoint> points;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        // A repeated point has no direction, and normalising its zero length would give NaN.
        if (path[i] == path[i + 1]) continue;
        const Vec2 along = glm::normalize(path[i + 1] - path[i]);
        const Vec2 normal(along.y, -along.x);
        // The last point still carries the previous edge's own normal, so this compares
        // neighbouring edges. Twelve equal sides turn by 30 degrees, cosine 0.87, and are
        // smoothed; eight turn by 45, cosine 0.71, and stay creased.
        if (!points.empty() && glm::dot(points.back().normal, normal) > kSmoothCosine) {
            points.back().normal = glm::normalize(points.back().normal + normal);
        } else {
            points.push_back({path[i], normal});
        }
        points.push_back({path[i + 1], normal});
    }
    return points;
}

MeshData Spin(const std::vector<ProfilePoint>& profile, int segments) {
    MeshData solid;
    const int rows = static_cast<int>(profile.size()) - 1;
    if (rows < 1) return solid;
    segments = std::max(segments, 3);
    AddGrid(solid, {segments, rows}, [&](int column, int row) {
        // The modulo puts the last column exactly on the first, leaving no crack. It is still a
        // separate vertex, because its texture coordinate is 1 rather than 0.
        const Vec2 around = OnCircle(2 * kPi * Share(column % segments, segments));
        const auto turn = [&](const Vec2& v) { return Vec3(v.x * around.x, v.y, v.x * around.y); };
        const ProfilePoint& point = profile[row];
        return Vertex{turn(point.position), turn(point.normal), {Share(column, segments), Share(row, rows)}};
    });
    return solid;
}

void AddArc(std::vector<ProfilePoint>& profile, const Vec2& center, float radius, float fromRadians, float toRadians,
            int steps) {
    for (int i = 0; i <= steps; ++i) {
        Vec2 normal = OnCircle(Lerp(fromRadians, toRadians, Share(i, steps)));
        // A pole must lie exactly on the axis for its empty triangles to be dropped.
        if (std::abs(normal.x) < 1e-5f) normal.x = 0;
        profile.push_back({center + normal * radius, normal});
    }
}

/// Clips ears off an anticlockwise polygon.
std::vector<Index> Triangulate(const std::vector<Vec2>& polygon) {
    std::vector<Index> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<Index> triangles;
    // `misses` counts corners refused in a row. A whole lap without an ear ends the loop, so an
    // outline that crosses itself still terminates, with part of it unfilled. A square gives 3, 0,
    // 1 and then 3, 1, 2.
    for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size();) {
        at %= left.size();
        const std::array ear{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
        const Vec2 a = polygon[ear[0]], b = polygon[ear[1]], c = polygon[ear[2]];
        const auto isInside = [&](Index index) {
            const Vec2 p = polygon[index];
            // Points are compared by position, so a second vertex at the place of an ear's corner
            // does not block that ear.
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        // Negative means a reflex corner. A straight one passes, and its empty triangle is dropped
        // later by `AddSolid`.
        if (Cross(b - a, c - b) < 0 || std::ranges::any_of(left, isInside)) {
            ++at;
            ++misses;
            continue;
        }
        triangles.insert(triangles.end(), ear.begin(), ear.end());
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
        misses = 0;
    }
    return triangles;
}

/// Calls `visit(normal, u, v)` for each face of a box, with the axes along which its texture runs.
template <class Visit>
void ForEachFace(Visit visit) {
    for (const float side : {1.0f, -1.0f}) {
        visit(kRight * side, kForward * side, kUp);
        visit(kUp * side, kRight, kForward * side);
        visit(kForward * side, kRight * -side, kUp);
    }
}

/// Six inset faces and the strips between them: 24 vertices, which matters for blocks drawn by the thousand.
MeshData BevelledBox(const Vec3& half, float radius) {
    MeshData solid;
    // By corner, then by axis: the vertex that the face across that axis has there.
    std::array<std::array<Index, 3>, 8> at{};
    ForEachFace([&](const Vec3& normal, const Vec3& u, const Vec3& v) {
        AddGrid(solid, {1, 1}, [&](int column, int row) {
            const Vec2 uv(column, row);
            // Each coordinate is 1 or -1, naming one of the box's eight corners.
            const Vec3 corner = normal + u * (uv.x * 2 - 1) + v * (uv.y * 2 - 1);
            const int axis = normal.x != 0 ? 0 : normal.y != 0 ? 1 : 2;
            // One bit per axis: the corner (1, -1, 1) is 1 + 4 = 5. `AddGrid` pushes the vertex
            // only after this returns, so `NextIndex` is the index it is about to get.
            at[(corner.x > 0 ? 1 : 0) | (corner.y > 0 ? 2 : 0) | (corner.z > 0 ? 4 : 0)][axis] = NextIndex(solid);
            // Full half size along the face's own axis, inset by the radius along the other two.
            // With radius 0 the three vertices of a corner coincide, and `AddSolid` drops the
            // strips and corner triangles.
            return Vertex{corner * (half - radius) + normal * radius, normal, uv};
        });
    });
    for (int corner = 0; corner < 8; ++corner) {
        solid.indices.insert(solid.indices.end(), at[corner].begin(), at[corner].end());
        for (int axis = 0; axis < 3; ++axis) {
            const int other = corner | 1 << axis, one = (axis + 1) % 3, two = (axis + 2) % 3;
            // Setting a bit that is already set changes nothing, so each of the twelve edges is
            // joined once, from its lower end. The strip runs between the two faces that meet
            // there.
            if (other != corner) JoinQuad(solid, at[corner][one], at[other][one], at[other][two], at[corner][two]);
        }
    }
    return solid;
}

}  // namespace

MeshBuilder& MeshBuilder::At(const Vec3& position, const Vec3& eulerAngles, const Vec3& scale) {
    // Scales first, then rotates, then moves. It replaces the previous placement instead of adding
    // to it.
    m_Placement = glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(FromEuler(eulerAngles)), scale);
    return *this;
}

MeshBuilder& MeshBuilder::Paint(const Color& color) {
    m_Color = color;
    return *this;
}

MeshBuilder& MeshBuilder::Coarsen(float share) {
    m_Detail = share;
    return *this;
}

int MeshBuilder::Segments(int segments, int least) const {
    // Never more than was asked for, even if `least` is higher or the share is above 1. Eight
    // segments at a share of 0.1 with a least of 2 give 2.
    return std::min(segments, std::max(least, RoundToInt(static_cast<float>(segments) * m_Detail)));
}

MeshBuilder& MeshBuilder::Box(const Vec3& size) { return AddSolid(BevelledBox(size * 0.5f, 0)); }

MeshBuilder& MeshBuilder::RoundedBox(const Vec3& size, float radius, int segments) {
    const Vec3 half = size * 0.5f;
    // A larger radius would make `half - radius` negative and turn the box inside out.
    radius = std::min({radius, half.x, half.y, half.z});
    segments = Segments(segments, 2);
    // Reached only when the caller asked for one segment or fewer, since `Segments` keeps a
    // request of 2 or more at 2 at least.
    if (segments <= 1) return AddSolid(BevelledBox(half, radius));

    // Each face carries half of every round edge that it meets.
    const int steps = (segments + 1) / 2;
    // Lines up to `steps` belong to the negative edge and the rest to the positive one; the cell
    // between the two groups is the flat of the face.
    const auto side = [&](int line) { return line > steps ? 1.0f : -1.0f; };
    const auto lean = [&](int line) {
        // The tangent spaces the normals at equal angles. Four segments give 2 steps and six
        // lines, leaning -1, -0.41, 0, 0, 0.41 and 1. A lean of 1 is 45 degrees, where the
        // neighbouring face arrives at the same normal, so the seam does not show.
        return std::tan(kPi / 4 * Share(line > steps ? line - steps - 1 : line - steps, steps));
    };
    MeshData solid;
    ForEachFace([&](const Vec3& face, const Vec3& u, const Vec3& v) {
        AddGrid(solid, Int2(2 * steps + 1), [&](int column, int row) {
            const Vec3 normal = glm::normalize(face + u * lean(column) + v * lean(row));
            const Vec3 position = (face + u * side(column) + v * side(row)) * (half - radius) + normal * radius;
            return Vertex{position, normal, Vec2(glm::dot(position / size, u), glm::dot(position / size, v)) + 0.5f};
        });
    });
    return AddSolid(std::move(solid));
}

MeshBuilder& MeshBuilder::Sphere(float radius, int segments) {
    segments = Segments(segments);
    std::vector<ProfilePoint> profile;
    AddArc(profile, {}, radius, -kPi / 2, kPi / 2, std::max(segments * 2 / 3, 2));
    return AddSolid(Spin(profile, segments));
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, int segments) {
    return Cone(radius, radius, height, segments);
}

MeshBuilder& MeshBuilder::Cone(float bottomRadius, float topRadius, float height, int segments) {
    const float top = height / 2;
    // Starts and ends on the axis, which closes both caps. With a `topRadius` of 0 the last two
    // points coincide, and `WithNormals` skips the repeat.
    const std::array<Vec2, 4> profile{{{0, -top}, {bottomRadius, -top}, {topRadius, top}, {0, top}}};
    // `Lathe` applies the detail share, so the count is passed on untouched; coarsening here too
    // would count it twice.
    return Lathe(profile, segments);
}

MeshBuilder& MeshBuilder::Capsule(float radius, float height, int segments) {
    // `height` includes both caps: height 2 and radius 0.5 put the arcs' centres at 0.5 and -0.5.
    // If it is under two radii, the result is a sphere of that radius.
    const float reach = std::max(height / 2 - radius, 0.0f);
    segments = Segments(segments);
    const int steps = std::max(segments / 3, 2);
    std::vector<ProfilePoint> profile;
    AddArc(profile, {0, -reach}, radius, -kPi / 2, 0, steps);
    // No points are needed for the wall: the row between the end of the lower arc and the start of
    // this one forms it.
    AddArc(profile, {0, reach}, radius, 0, kPi / 2, steps);
    return AddSolid(Spin(profile, segments));
}

MeshBuilder& MeshBuilder::Torus(float ringRadius, float tubeRadius, int segments) {
    segments = Segments(segments);
    std::vector<ProfilePoint> profile;
    AddArc(profile, {ringRadius, 0}, tubeRadius, -kPi, kPi, std::clamp(segments / 2, 4, 10));
    return AddSolid(Spin(profile, segments));
}

MeshBuilder& MeshBuilder::Lathe(std::span<const Vec2> profile, int segments) {
    // The profile should run upwards for a solid seen from outside. Run downwards, its normals,
    // and with them its triangles, face the axis.
    return AddSolid(Spin(WithNormals(profile), Segments(segments)));
}

MeshBuilder& MeshBuilder::Extrude(std::span<const Vec2> outline, float depth) {
    if (outline.size() < 3) return *this;
    std::vector<Vec2> polygon(outline.begin(), outline.end());
    float area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    // The sum is twice the signed area, negative for a clockwise outline. `Triangulate` needs
    // anticlockwise order, and so does the rim, whose normals point to the right of the path.
    if (area < 0) std::ranges::reverse(polygon);

    MeshData solid;
    const std::vector<Index> cap = Triangulate(polygon);
    for (const float side : {-1.0f, 1.0f}) {
        // Indices go in before this cap's vertices, while `NextIndex` still gives the cap's first
        // vertex. Both caps get the same winding, and `AddSolid` turns one of them over.
        for (const Index index : cap) solid.indices.push_back(NextIndex(solid) + index);
        for (const Vec2& point : polygon) solid.vertices.push_back({{point, side * depth / 2}, kForward * side, point});
    }
    // Closes the path, so that the rim includes the edge from the last point to the first.
    polygon.push_back(polygon.front());
    const std::vector<ProfilePoint> rim = WithNormals(polygon);
    AddGrid(solid, {1, static_cast<int>(rim.size()) - 1}, [&](int column, int row) {
        const float z = (static_cast<float>(column) - 0.5f) * depth;
        return Vertex{{rim[row].position, z}, {rim[row].normal, 0}, rim[row].position};
    });
    return AddSolid(std::move(solid));
}

// Needs at least one cell each way, since `Share` divides by both counts.
MeshBuilder& MeshBuilder::Plane(const Vec2& size, const Int2& cells) {
    MeshData solid;
    AddGrid(solid, cells, [&](int column, int row) {
        const Vec2 uv(Share(column, cells.x), Share(row, cells.y));
        const Vec2 point = (uv - 0.5f) * size;
        return Vertex{{point.x, 0, point.y}, kUp, uv};
    });
    return AddSolid(std::move(solid));
}

MeshBuilder& MeshBuilder::Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
    MeshData quad{{{a, {}, {0, 0}}, {b, {}, {0, 1}}, {c, {}, {1, 1}}, {d, {}, {1, 0}}}, {0, 1, 2, 0, 2, 3}};
    RecalculateNormals(quad);
    // Bypasses `AddSolid`: the order of the corners alone decides which side is the front, and the
    // normals were derived from it.
    return Append(quad);
}

MeshBuilder& MeshBuilder::Append(const MeshData& data) {
    const glm::mat3 linear(m_Placement);
    // The inverse transpose keeps normals perpendicular to their surfaces when the scale differs
    // between axes.
    const glm::mat3 normals = glm::transpose(glm::inverse(linear));
    const Index first = NextIndex(m_Data);
    for (const Vertex& vertex : data.vertices) {
        m_Data.vertices.push_back({Vec3(m_Placement * Vec4(vertex.position, 1)), Normalized(normals * vertex.normal),
                                   vertex.uv, vertex.color * m_Color});
    }
    const auto start = static_cast<std::ptrdiff_t>(m_Data.indices.size());
    for (const Index index : data.indices) m_Data.indices.push_back(first + index);
    // A mirror turns every triangle inside out.
    if (glm::determinant(linear) < 0) std::reverse(m_Data.indices.begin() + start, m_Data.indices.end());
    return *this;
}

MeshBuilder& MeshBuilder::AddSolid(MeshData solid) {
    std::vector<Index> kept;
    for (std::size_t i = 0; i < solid.indices.size(); i += 3) {
        std::array corners{solid.indices[i], solid.indices[i + 1], solid.indices[i + 2]};
        const Vertex &a = solid.vertices[corners[0]], &b = solid.vertices[corners[1]], &c = solid.vertices[corners[2]];
        const Vec3 front = glm::cross(b.position - a.position, c.position - a.position);
        // Poles, creases and flat bevels produce these. Their vertices stay in the solid, so the
        // indices of the others remain valid.
        if (front == Vec3()) continue;
        // The summed vertex normals tell which side is out. This happens before placement, so a
        // mirroring scale is left to `Append`.
        if (glm::dot(front, a.normal + b.normal + c.normal) < 0) std::swap(corners[1], corners[2]);
        kept.insert(kept.end(), corners.begin(), corners.end());
    }
    solid.indices = std::move(kept);
    return Append(solid);
}

namespace {

/// Marked `drawnOnly` as it is made, so that a user who takes the mark off, such as the sea, keeps it off.
MeshPtr Shared(std::string_view name, const std::function<void(MeshBuilder&)>& model, bool drawnOnly) {
    // `SharedMesh` and `SharedDrawnMesh` both use this cache, so one name must not stand for two
    // models, nor for a kept and a drawn-only version of the same one.
    static AppScoped<NamedCache<Mesh>> meshes;
    return meshes->Get(name, [&] {
        MeshBuilder builder;
        model(builder);
        MeshPtr mesh = builder.Build();
        mesh->drawnOnly = drawnOnly;
        return mesh;
    });
}

}  // namespace

// For meshes whose data is read back later, by a collider for example.
MeshPtr SharedMesh(std::string_view name, const std::function<void(MeshBuilder&)>& model) {
    return Shared(name, model, false);
}

MeshPtr SharedDrawnMesh(std::string_view name, const std::function<void(MeshBuilder&)>& model) {
    return Shared(name, model, true);
}

}  // namespace hh
