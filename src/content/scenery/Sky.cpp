/*
 * Builds the sky and what floats in it from code. ModelBackdrop paints clouds and hills into a
 * single mesh: PaintCloud and the hill lambda supply an outline as a height function,
 * PaintSilhouette turns it into faded columns, and OnSky places the vertices by bearing and
 * height. AddDome adds that mesh along with the sky box, while AddBalloons lines the world with
 * props. RegisterClouds is separate from the painted clouds: it registers solid, pooled ones. The
 * random generators get fixed numbers and are drawn from in sequence, so an added or removed draw
 * changes the shapes that follow it.
 */
#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "content/scenery/SceneryKit.h"
#include "game/scenery/Cloud.h"
#include "game/scenery/Rotators.h"

namespace hh::content::scenery {
namespace {

/// Places on the sky are in degrees: right of +z, and up from the horizon.
Vertex OnSky(float bearing, float height, const Color& color) {
    // The pitch is negated so that a positive height tilts the forward vector up. The result lies
    // one unit from the origin, so only its direction carries meaning.
    return {FromEuler({-height, bearing, 0}) * kForward, kUp, {}, color};
}

/// Of the points of a line, in order, those that keep every other within `leeway` of the line through those kept.
std::vector<std::size_t> Simplified(std::span<const Vec2> line, float leeway) {
    // The line needs at least two points, with x strictly rising: the size is reduced by one
    // below, and the interpolation divides by the distance in x.
    std::vector<std::size_t> kept{0};
    // A lambda can't name itself, so it receives itself as `self` to recurse.
    const auto keep = [&](const auto& self, std::size_t from, std::size_t to) -> void {
        std::size_t farthest = from;
        float most = leeway;
        for (std::size_t i = from + 1; i < to; ++i) {
            // The distance is measured straight up, not at right angles to the line. With a leeway
            // of 0.03, the middle of (0, 0), (1, 0.02), (2, 0) is off by 0.02 and is dropped; at
            // 0.05 it would be kept.
            const float off = std::abs(
                Lerp(line[from].y, line[to].y, (line[i].x - line[from].x) / (line[to].x - line[from].x)) - line[i].y);
            if (off > most) {
                farthest = i;
                most = off;
            }
        }
        // No point between the two strays beyond the leeway, so the straight line stands in for
        // them all.
        if (farthest == from) return;
        // Left half, then the point, then the right half: this keeps the indices rising, which
        // PaintSilhouette needs to join each column to the one before.
        self(self, from, farthest);
        kept.push_back(farthest);
        self(self, farthest, to);
    };
    keep(keep, 0, line.size() - 1);
    kept.push_back(line.size() - 1);
    return kept;
}

/// Paints a shape that stands on a level line and fades towards it. `heightAt` takes -1 to 1 across it. Its outline
/// is sampled finely, and then only where it bends, since a column of the shape costs as much on a far hill's flank as
/// on a cloud's round top.
template <class HeightAt>
void PaintSilhouette(MeshBuilder& mesh, const Vec2& foot, const Vec2& size, const Color& color, HeightAt heightAt) {
    constexpr int kSamples = 48;
    constexpr std::uint32_t kRows = 3;
    constexpr float kFeather = 0.16f;
    /// In degrees: less than half a pixel of the phone's picture.
    constexpr float kLeeway = 0.03f;
    std::vector<Vec2> outline;
    for (int sample = 0; sample <= kSamples; ++sample) {
        // Runs from -1 at sample 0 through 0 at sample 24 to 1 at sample 48.
        const float across = static_cast<float>(sample) * 2 / kSamples - 1;
        outline.emplace_back(across, heightAt(across));
    }
    // The leeway is an angle, so the outline is compared in degrees. Across spans two units for
    // one width, hence the half. The indices that come back are used on the unscaled outline.
    std::vector<Vec2> degrees(outline.size());
    std::ranges::transform(outline, degrees.begin(), [&](const Vec2& point) { return point * size * Vec2(0.5f, 1); });
    MeshData shape;
    for (const std::size_t sample : Simplified(degrees, kLeeway)) {
        const float across = outline[sample].x;
        const float share = outline[sample].y;
        const float bearing = foot.x + across * size.x / 2;
        const float top = foot.y + share * size.y;
        const auto column = static_cast<std::uint32_t>(shape.vertices.size());
        // A column has three vertices: clear at the foot, strongest at the top, and clear again a
        // feather's width above it, which softens the edge. The top's alpha is scaled by its share
        // of the height, so low flanks are fainter than the crown.
        shape.vertices.push_back(OnSky(bearing, foot.y, color.WithAlpha(0)));
        shape.vertices.push_back(OnSky(bearing, top, color.WithAlpha(color.a * share)));
        shape.vertices.push_back(OnSky(bearing, top + kFeather, color.WithAlpha(0)));
        // The first column has nothing to its left and adds no triangles. Later ones add two
        // quads, so column 3 joins vertices 0 to 2 with 3 to 5 in four triangles. A change in the
        // number of rows must be made in the vertices pushed above too.
        for (std::uint32_t at = column; column > 0 && at < column + kRows - 1; ++at) {
            shape.indices.insert(shape.indices.end(), {at - kRows, at - kRows + 1, at + 1, at - kRows, at + 1, at});
        }
    }
    mesh.Append(shape);
}

// The outline is the upper edge of five overlapping circles. Width is in degrees, and the height
// follows from it: a cloud 20 wide has a nominal height of 20 * 0.68 * 0.45, about 6.1.
void PaintCloud(MeshBuilder& mesh, const Vec2& foot, float width, float alpha, Random& random) {
    struct Puff {
        float x, radius, lift;
    };
    // Mirrors half of the clouds, on average, by flipping the place that is looked up rather than
    // the puffs.
    const float flip = random.Value() < 0.5f ? -1.0f : 1.0f;
    std::array<Puff, 5> puffs{{{-0.76f, 0.24f, 0.02f},
                               {-0.44f, 0.28f, 0.16f},
                               {-0.04f, 0.36f, 0.32f},
                               {0.38f, 0.28f, 0.22f},
                               {0.7f, 0.3f, 0.02f}}};
    for (Puff& puff : puffs) puff.lift *= random.RangeF(0.7f, 1.15f);
    // The top of the middle puff before its lift is varied: 0.32 + 0.36. With the variation the
    // share lies between about 0.86 and 1.07, so it can slightly exceed one.
    constexpr float kTallest = 0.68f;
    PaintSilhouette(mesh, foot, {width, width * kTallest * 0.45f}, kWhite.WithAlpha(alpha), [&](float across) {
        float height = 0;
        for (const Puff& puff : puffs) {
            const float off = across * flip - puff.x;
            // By Pythagoras, the square of the circle's height above its centre at this distance.
            // It isn't positive outside the circle, where the root must not be taken.
            const float rise = puff.radius * puff.radius - off * off;
            if (rise > 0) height = std::max(height, puff.lift + std::sqrt(rise));
        }
        return height / kTallest;
    });
}

void ModelBackdrop(MeshBuilder& mesh) {
    Random random(11);
    // Spreads the shapes around the full circle, each moved by up to a quarter of a step, so
    // neighbours stay at least half a step apart. For 14 shapes a step is about 25.7 degrees and
    // the shift at most 6.4.
    const auto around = [&](int count, const auto& paint) {
        for (int i = 0; i < count; ++i) {
            paint((static_cast<float>(i) + random.RangeF(-0.25f, 0.25f)) * 360 / static_cast<float>(count));
        }
    };
    around(14, [&](float bearing) { PaintCloud(mesh, {bearing, 0.5f}, random.RangeF(20, 32), 0.85f, random); });
    around(13, [&](float bearing) {
        PaintCloud(mesh, {bearing - 8, random.RangeF(10, 16)}, random.RangeF(10, 16), 1.1f, random);
    });
    around(10, [&](float bearing) {
        PaintCloud(mesh, {bearing + 6, random.RangeF(20, 29)}, random.RangeF(13, 19), 0.9f, random);
    });
    around(17, [&](float bearing) {
        const float phase = random.RangeF(0, 6);
        const Vec2 size{random.RangeF(14, 26), random.RangeF(3, 5.5f)};
        // The foot is below the horizon. The cosine brings both ends down to zero, and the second
        // factor stays between 0.64 and 1, so the share never leaves 0 to 1.
        PaintSilhouette(mesh, {bearing, -1.2f}, size, Color::Hex(0x6F8FD0, 0.42f), [&](float across) {
            return (0.5f + 0.5f * std::cos(across * kPi)) * (0.82f + 0.18f * std::sin(across * 8 + phase));
        });
    });
}

void AddDome(SceneObject& scene) {
    const MaterialPtr sky = Material::Shared("Materials/Sky");
    sky->shading = Shading::Sky;
    AddProp(
        scene, "Sky", [](MeshBuilder& mesh) { mesh.Box(Vec3(2)); }, sky);

    const MaterialPtr paint = Material::Shared("Materials/Backdrop");
    paint->shading = Shading::Sky;
    paint->blend = Blend::Alpha;
    MeshRenderer& backdrop = AddProp(scene, "Backdrop", ModelBackdrop, paint);
    backdrop.mesh->drawnOnly = true;
    // A part for each quarter of a shape, which is a few degrees wide.
    constexpr std::uint32_t kTrianglesPerPart = 48;
    // Parts that the mesh already has are left as they are.
    if (backdrop.mesh->parts.empty()) backdrop.mesh->parts = SplitIntoParts(backdrop.mesh->Data(), kTrianglesPerPart);
}

/// High enough to clear the track and the stack wherever those go.
void AddBalloons(SceneObject& scene) {
    constexpr float kSpacing = 210;
    SceneObject& balloons = scene.AddChild("Balloons");
    Random random(5);
    for (int i = 0; static_cast<float>(i) * kSpacing < kWorldLength; ++i) {
        const bool rose = i % 2 == 0;
        // Every third balloon (2, 5, 8) floats at positive x and the others at negative x, while
        // the colours alternate, so the pattern repeats after six. Balloon 2 is rose, at z 130 + 2
        // * 210 = 550.
        const Vec3 position{i % 3 == 2 ? random.RangeF(35, 60) : random.RangeF(-110, -55), random.RangeF(26, 46),
                            130 + static_cast<float>(i) * kSpacing};
        const auto model = [rose](MeshBuilder& mesh) { ModelBalloon(mesh, rose ? kRose : kLilac); };
        AddProp(balloons, rose ? "RoseBalloon" : "LilacBalloon", model, LandMaterial(), position)
            .Object()
            .Add<SimpleRotator>();
    }
}

/// The clouds are one mesh, turned and stretched, so that they share a draw call.
void BuildCloud(SceneObject& root, float yaw, const Vec3& stretch) {
    const MaterialPtr material = Material::Shared("Materials/Cloud");
    material->glow = 0.9f;
    const auto model = [](MeshBuilder& mesh) {
        Random random(1);
        // Before the random factor, the radius falls from 6.4 in the middle to 3.1 at either end.
        // The model must not depend on yaw or stretch, since both variants use it under one name;
        // those go on the object below.
        for (const float x : {-10.0f, -5.5f, 0.0f, 5.5f, 10.0f}) {
            const float radius = (6.4f - std::abs(x) * 0.33f) * random.RangeF(0.85f, 1.15f);
            mesh.At({x, radius * 0.6f, random.RangeF(-1.5f, 1.5f)}, {}, {1, 0.8f, 1}).Sphere(radius, 14);
        }
    };
    MeshRenderer& puffs = AddProp(root, "Cloud", model, material);
    puffs.Object().SetLocalEulerAngles({0, yaw, 0});
    puffs.Object().SetLocalScale(stretch);
    root.Add<Cloud>().mr = puffs;
}

}  // namespace

void AddSky(SceneObject& scene, Camera& camera) {
    AddDome(scene);
    AddBalloons(scene);
    AddCameraFollower(scene, "CloudAnchor", camera, {0, 24, 85}).AddChild("CloudCreator").Add<CloudCreator>();
}

void RegisterClouds(Library& library) {
    library.AddPooled(GameTags::Misc, "Cloud_1", [](SceneObject& root) { BuildCloud(root, 0, Vec3(1)); });
    library.AddPooled(GameTags::Misc, "Cloud_2", [](SceneObject& root) { BuildCloud(root, 170, {0.8f, 1.15f, 1}); });
}

}  // namespace hh::content::scenery
