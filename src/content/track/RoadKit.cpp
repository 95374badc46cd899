/*
 * Builds roads from repeated pieces laid along a spline path. A road is modelled in two meshes:
 * the surface, which has the road material, and the trim, which holds kerbs, slab, supports and
 * painted marks. Fixed roads are modelled once under a name and then shared, while an adjustable
 * road has components that follow its path. Collision comes from the surface mesh, or from a plain
 * box where the road is straight.
 */
#include "content/track/RoadKit.h"

#include <array>

#include "engine/spline/SplineMesh.h"
#include "game/base/Tags.h"
#include "game/track/SplineMainMesh.h"

namespace hh::content {
namespace {

constexpr Color kKerbLight = Color::Hex(0xF7FAFF);
constexpr Color kKerbDark = Color::Hex(0xC9D5EA);
constexpr Color kUnderside = Color::Hex(0xA9B8D4);
constexpr Color kSupport = Color::Hex(0xDDE5F3);
constexpr Color kMarking = Color::Hex(0x8C9ABB);

constexpr float kKerbHeight = 0.3f;
constexpr float kThickness = 1.5f;
constexpr float kFloorDepth = 4;
/// How far paint lies above the road.
constexpr float kPaintLift = 0.03f;

constexpr float kSupportFoot = -14;  // under the water
constexpr float kSupportSpacing = 40;
constexpr float kFirstSupport = 8;

/// One repeat of the surface. It is sliced so that it can bend.
MeshPtr SurfacePiece() {
    // The piece is 1 wide, to be scaled to the path's width, and as long as the road is wide.
    // Slice 3 of 8, for example, covers 3/8 to 4/8 of that length and of the texture.
    return SharedMesh("Road/Surface", [](MeshBuilder& mesh) {
        constexpr int kSlices = 8;
        constexpr Color kShade = kWhite.Shaded(kRoadPatternGain);
        MeshData data;
        for (int slice = 0; slice < kSlices; ++slice) {
            const auto first = static_cast<std::uint32_t>(data.vertices.size());
            for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
                const Vec2 uv{corner.x, (static_cast<float>(slice) + corner.y) / kSlices};
                data.vertices.push_back({{uv.x - 0.5f, 0, uv.y * kRoadWidth}, kUp, uv, kShade});
            }
            for (const std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) data.indices.push_back(first + index);
        }
        mesh.Append(data);
    });
}

/// Both kerbs and the slab beneath, with x counted outwards from the road's edges. The kerbs change colour every two
/// blocks. Laid along a straight path, the blocks of one colour and the slab are a quad each, which look the same and
/// cost a fraction; only a path that bends needs every block.
MeshPtr EdgePiece(bool isStraight) {
    // The two shapes need two names, or whichever was made first would serve for both. A straight
    // piece has 15 quads, one that can bend has 36.
    return SharedMesh(isStraight ? "Road/StraightEdges" : "Road/Edges", [isStraight](MeshBuilder& mesh) {
        constexpr float kPieceLength = 9;
        // The sign of x tells the two sides of the road apart. The inner foot is therefore at
        // 0.001: at 0 it would be the same point as its mirror image. The first three faces are
        // the kerb, then come the slab's side and its underside.
        constexpr std::array<Vec2, 6> kProfile{{{0.001f, 0},
                                                {0.1f, kKerbHeight},
                                                {kKerbWidth - 0.1f, kKerbHeight},
                                                {kKerbWidth, 0},
                                                {kKerbWidth, -kThickness},
                                                {-kKerbWidth, -kThickness}}};
        constexpr std::size_t kKerbFaces = 3;
        const auto model = [&](int blocks, std::size_t firstFace, std::size_t endFace) {
            const float blockLength = kPieceLength / static_cast<float>(blocks);
            for (int block = 0; block < blocks; ++block) {
                const float from = blockLength * static_cast<float>(block);
                const float to = from + blockLength;
                for (std::size_t face = firstFace; face < endFace; ++face) {
                    const Vec2 a = kProfile[face];
                    const Vec2 b = kProfile[face + 1];
                    // The first half of the blocks is light and the second dark. With 4 blocks or
                    // with 2, that is 4.5 of each colour in a piece of 9, so both kinds of edge
                    // look alike.
                    mesh.Paint(face >= kKerbFaces ? kUnderside : block * 2 < blocks ? kKerbLight : kKerbDark);
                    mesh.Quad({a, from}, {a, to}, {b, to}, {b, from});
                    // Mirrors the face for the other side. Only the underside ends at a negative
                    // x: it already spans both sides and is laid once.
                    if (b.x > 0) mesh.Quad({-b.x, b.y, from}, {-b.x, b.y, to}, {-a.x, a.y, to}, {-a.x, a.y, from});
                }
            }
        };
        if (isStraight) {
            model(2, 0, kKerbFaces);
            model(1, kKerbFaces, kProfile.size() - 1);
        } else {
            model(4, 0, kProfile.size() - 1);
        }
    });
}

/// Whether the path keeps its line, its turn and its width between two distances, as far as a kerb can show.
template <class SampleAt>
bool IsStraight(const SampleAt& sampleAt, float from, float to) {
    // Compares samples with the straight line between the two ends, so an even slope counts as
    // straight. `from` must be less than `to`, since equal ends give no direction.
    constexpr float kStep = 0.5f;
    constexpr float kLeeway = 1e-3f;
    const SplineResult start = sampleAt(from);
    const Vec3 direction = glm::normalize(sampleAt(to).position - start.position);
    // Runs one step past the end and clamps, so that the end itself is tested: from 0 to 1.2 it
    // samples 0, 0.5, 1 and 1.2.
    for (float distance = from; distance < to + kStep; distance += kStep) {
        const SplineResult sample = sampleAt(std::min(distance, to));
        const Vec3 offset = sample.position - start.position;
        if (glm::length(offset - direction * glm::dot(offset, direction)) > kLeeway) return false;
        if (std::abs(sample.size - start.size) > kLeeway) return false;
        // A quaternion and its negative are the same rotation, hence the absolute value. The dot
        // product is the cosine of half the angle, so the limit of 1 - 1e-6 allows a turn of about
        // 0.16 degrees.
        if (std::abs(glm::dot(sample.rotation, start.rotation)) < 1 - kLeeway * kLeeway) return false;
    }
    return true;
}

/// Without ends: its top lies in what it holds up, and its foot faces down, away from any eye.
void ModelColumn(MeshBuilder& mesh, const Vec3& top, float radius) {
    // Heights count from the column's top, so the foot is at -14 however high the road: a top at
    // 10 gives a column 24 long.
    const std::array<Vec2, 2> side{{{radius, kSupportFoot - top.y}, {radius, 0}}};
    mesh.At(top).Lathe(side, 10);
}

/// A full-width road rests on a beam between two columns that show beside it; a narrow one on one column beneath it.
void ModelSupport(MeshBuilder& mesh, const Vec3& position, const Vec3& right, float roadWidth) {
    mesh.Paint(kSupport);
    if (roadWidth < kRoadWidth) {
        ModelColumn(mesh, position - kUp * (kThickness / 2), 1.3f);
        return;
    }
    // The last 0.9 is the column's radius, so the column just touches the outside of the kerb.
    const float reach = roadWidth / 2 + kKerbWidth + 0.9f;
    // The cross product with up is level, so the beam and the caps do not tilt on a road that
    // climbs.
    const Vec3 heading = ToEuler(LookRotation(glm::cross(right, kUp)));
    // The beam's middle is 2 below the road and its top 1.4 below, which sinks it 0.1 into the
    // slab.
    mesh.At(position - kUp * (kThickness + 0.5f), heading).Box({2 * reach, 1.2f, 1.4f});
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 top = position + right * (side * reach);
        ModelColumn(mesh, top, 0.9f);
        mesh.At(top, heading).RoundedBox({2, 1, 2}, 0.25f);
    }
}

void MakeGround(SceneObject& object) {
    object.SetTag(GetTagFor(GameTags::EnvBlock));
    object.SetLayer(Layers::kGround);
}

MeshRenderer& AddRoadPart(SceneObject& parent, std::string name, MeshPtr mesh, MaterialPtr material) {
    MeshRenderer& renderer = AddModel(parent, std::move(name), std::move(mesh), std::move(material));
    renderer.castsShadows = false;
    return renderer;
}

SceneObject& AddFollowingPart(SceneObject& parent, std::string name, const SplineHelper& path,
                              SplineMesh::Channel channel, MaterialPtr material) {
    // Starts without a mesh, as the shape comes from the piece that `SplineMesh` lays along the
    // path.
    SceneObject& part = AddRoadPart(parent, std::move(name), nullptr, std::move(material)).Object();
    auto& mesh = part.Add<SplineMesh>();
    mesh.spline = path.spline;
    mesh.channels = {std::move(channel)};
    part.Add<SplineMainMesh>();
    return part;
}

/// A road whose surface a collider reads keeps its mesh's data; the trim's is only drawn.
SceneObject& ShowRoad(SceneObject& parent, const std::string& name, const std::function<void(RoadModel&)>& model,
                      bool collided) {
    // `model` fills both the surface and the trim, but runs only while the surface is made. The
    // surface must therefore be asked for first, or the trim would be empty. The name must settle
    // the whole shape, as a later road of that name gets the same two meshes.
    RoadModel road;
    const auto shareSurface = [&](MeshBuilder& mesh) {
        model(road);
        mesh = road.surface;
    };
    const MeshPtr surface =
        collided ? SharedMesh(name + "/Surface", shareSurface) : SharedDrawnMesh(name + "/Surface", shareSurface);
    SceneObject& object = AddRoadPart(parent, "Road", surface, RoadMaterial()).Object();
    AddRoadPart(object, "Trim", SharedDrawnMesh(name + "/Trim", [&](MeshBuilder& mesh) { mesh = road.trim; }),
                PaintedMaterial());
    MakeGround(object);
    return object;
}

}  // namespace

MaterialPtr RoadMaterial() { return Material::Shared("Materials/Road"); }

SplinePoint Waypoint(const Vec3& position, float handle, float width) {
    return SplinePoint::Heading(position, kForward * handle, width);
}

SplineHelper& AddPath(SceneObject& parent, std::string name, std::vector<SplinePoint> points) {
    SceneObject& object = parent.AddChild(std::move(name));
    auto& helper = object.Add<SplineHelper>();
    helper.spline = object.Add<Spline>(std::move(points));
    return helper;
}

SplineHelper& AddStraightPath(SceneObject& parent, std::string name, float length, const Vec3& start, float width) {
    return AddPath(parent, std::move(name),
                   {SplinePoint::At(start, width), SplinePoint::At(start + kForward * length, width)});
}

// Adds one stretch of road between two distances along the path: surface, edges, end caps and
// supports. Everything is in the space of the path's object, which is why samples are brought back
// from world space.
void RoadModel::Deck(const SplineHelper& path, float from, float to) {
    const auto lay = [&](MeshBuilder& into, MeshPtr piece, SplineMesh::Channel::Width width) {
        MeshData data;
        SplineMesh::Lay({std::move(piece), 0, width, path.Travel(from), path.Travel(to)}, *path.spline, path.Object(),
                        data);
        // The empty `At` clears whatever placement the builder was left with, since the laid piece
        // is already in place.
        into.At({}).Paint(kWhite).Append(data);
    };
    lay(surface, SurfacePiece(), SplineMesh::Channel::Width::Scaled);

    const auto sampleAt = [&](float distance) {
        SplineResult sample = path.GetEvaluatedResult(path.Travel(distance));
        sample.position = path.Object().InverseTransformPoint(sample.position);
        return sample;
    };
    lay(trim, EdgePiece(IsStraight(sampleAt, from, to)), SplineMesh::Channel::Width::FromEdge);

    // Closes the hollow slab. A cap is 0.1 deep and set in by 0.05, so it ends flush with the
    // road. Its top is 0.03 below the surface, so the two do not flicker.
    for (const float end : {from + 0.05f, to - 0.05f}) {
        const SplineResult cap = sampleAt(end);
        trim.At(cap.position - kUp * (kThickness / 2 + 0.03f), ToEuler(cap.rotation)).Paint(kUnderside);
        trim.Box({cap.size + 2 * kKerbWidth - 0.05f, kThickness, 0.1f});
    }
    // A length of 84 gives (84 - 16) / 40 = 1.7, so two supports, at 8 and 48. The last one is
    // always more than 8 from the end, and a stretch of 16 or less has none.
    const int supports = static_cast<int>(std::ceil((to - from - 2 * kFirstSupport) / kSupportSpacing));
    for (int i = 0; i < supports; ++i) {
        const SplineResult at = sampleAt(from + kFirstSupport + kSupportSpacing * static_cast<float>(i));
        ModelSupport(trim, at.position, at.right, at.size);
    }
}

void RoadModel::Chevron(const Vec3& position, float yaw) {
    trim.At(position + kUp * kPaintLift, {0, yaw, 0}).Paint(kMarking);
    // Two mirrored arms that meet at x = 0, with the tip towards +z when yaw is 0.
    trim.Quad({-1.7f, 0, -1.6f}, {-1.7f, 0, -0.2f}, {0, 0, 1.6f}, {0, 0, 0.2f});
    trim.Quad({0, 0, 0.2f}, {0, 0, 1.6f}, {1.7f, 0, -0.2f}, {1.7f, 0, -1.6f});
}

void RoadModel::WarningBand(const Vec3& center, const Vec2& size) {
    // Stripes are modelled upright, and the quarter turn about x lays them on the road.
    trim.At(center + kUp * kPaintLift, {90, 0, 0}).Paint(kKerbLight);
    ModelStripes(trim, size, 0);
}

void ModelStripes(MeshBuilder& mesh, const Vec2& size, float standOff) {
    constexpr float kStripeWidth = 0.9f;
    // The limit of a third of the width keeps room for a stripe when the area is tall and narrow.
    const float lean = std::min(size.y * 0.6f, size.x / 3);
    const int count = std::max(1, RoundToInt(((size.x - lean) / kStripeWidth + 1) / 2));
    const float width = (size.x - lean) / static_cast<float>(2 * count - 1);
    const float top = size.y / 2;
    for (int i = 0; i < count; ++i) {
        const float x = -size.x / 2 + 2 * width * static_cast<float>(i);
        mesh.Quad({x, -top, -standOff}, {x + lean, top, -standOff}, {x + lean + width, top, -standOff},
                  {x + width, -top, -standOff});
    }
}

SceneObject& AddRoad(SceneObject& parent, const std::string& name, const std::function<void(RoadModel&)>& model) {
    // The collider reads this mesh, so its data must be kept. The trim gets no collider.
    SceneObject& road = ShowRoad(parent, name, model, true);
    road.Add<MeshCollider>(road.Require<MeshRenderer>().mesh);
    return road;
}

SplineHelper& AddStraightRoad(SceneObject& platform, float length) {
    SplineHelper& path = AddStraightPath(platform, "MainSpline", length);
    // The length is in the name because it is all that the shape depends on.
    SceneObject& road = ShowRoad(
        platform, "Straight" + std::to_string(length), [&](RoadModel& model) { model.Deck(path); }, false);
    // The box's middle is 2 down, so its top is level with the road. It does the colliding, so the
    // surface need only be drawn.
    AddSolid(road, {kRoadWidth, kFloorDepth, length}, {0, -kFloorDepth / 2, length / 2});
    return path;
}

SplineHelper& AddAdjustableRoad(SceneObject& platform, float length) {
    SplineHelper& path = AddStraightPath(platform, "MainSpline", length);
    SceneObject& road = AddFollowingPart(platform, "Road", path, {.piece = SurfacePiece()}, RoadMaterial());
    MakeGround(road);
    road.Add<MeshCollider>();
    // Its path stays straight, whatever length it is given.
    AddFollowingPart(platform, "Trim", path, {.piece = EdgePiece(true), .width = SplineMesh::Channel::Width::FromEdge},
                     PaintedMaterial());
    // Only one support, near the start, where it is under the road whatever length the path is
    // given.
    const auto modelSupport = [](MeshBuilder& mesh) {
        ModelSupport(mesh, kForward * kFirstSupport, kRight, kRoadWidth);
    };
    AddRoadPart(platform, "Support", SharedMesh("Road/Support", modelSupport), PaintedMaterial());
    return path;
}

}  // namespace hh::content
