/*
 * Judges the solids that MeshBuilder makes by the volume they enclose, found as one signed sum
 * over their triangles. A face turned inwards or a missing one shows up in that sum, so a single
 * number vouches for the whole shape. One test compares it with volumes known from geometry, the
 * other compares each solid with its coarsened twin.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshBuilder.h"

namespace hh {
namespace {

/// Right only for a closed mesh whose every triangle faces outwards.
float Volume(const MeshData& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        // The shift cancels out over a closed mesh but not around a gap. Without it, a missing
        // face in a plane through the origin would add nothing and go unnoticed.
        const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]].position + Vec3(3, 5, 7); };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(MeshBuilderTest, SolidsAreClosedAndFaceOutwards) {
    const std::vector<Vec2> clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    // A bevel of 0.5 takes 12 * 0.125 off the edges and 8 * 5/48 off the corners of a cube of 8,
    // leaving 5.67. The capsule's 4 is its whole height: a ball of 4/3 pi and a cylinder of 2 pi
    // make 10/3 pi.
    const std::vector<std::tuple<const char*, MeshBuilder, float>> cases{
        {"box", MeshBuilder().Box({1, 2, 3}), 6},
        {"mirrored box", MeshBuilder().At({}, {10, 20, 30}, {-2, 1, 1}).Box({1, 2, 3}), 12},
        {"bevelled box", MeshBuilder().RoundedBox(Vec3(2), 0.5f), 5.67f},
        {"fully rounded box", MeshBuilder().RoundedBox(Vec3(2), 1, 12), 4 * kPi / 3},
        {"sphere", MeshBuilder().Sphere(1, 48), 4 * kPi / 3},
        {"cone", MeshBuilder().Cone(1, 0, 3, 48), kPi},
        {"capsule", MeshBuilder().Capsule(1, 4, 48), 10 * kPi / 3},
        {"torus", MeshBuilder().Torus(2, 1, 48), 4 * kPi * 2.939f},
        {"concave outline", MeshBuilder().Extrude(clockwiseL, 2), 6},
    };
    // The sum is negative for a solid turned inside out, so that fails too. The two percent leave
    // room for flat facets.
    for (const auto& [name, builder, volume] : cases) EXPECT_NEAR(Volume(builder.Data()), volume, volume / 50) << name;
}

TEST(MeshBuilderTest, ACoarsenedSolidKeepsItsShapeWithFewerTriangles) {
    const std::vector<std::tuple<const char*, void (*)(MeshBuilder&), bool>> cases{
        {"sphere", [](MeshBuilder& mesh) { mesh.Sphere(1, 24); }, true},
        {"cylinder", [](MeshBuilder& mesh) { mesh.Cylinder(1, 2, 18); }, true},
        {"capsule", [](MeshBuilder& mesh) { mesh.Capsule(1, 4, 10); }, true},
        {"torus", [](MeshBuilder& mesh) { mesh.Torus(2, 1, 16); }, true},
        {"rounded box", [](MeshBuilder& mesh) { mesh.RoundedBox(Vec3(2), 0.5f, 4); }, true},
        // Already as coarse as it can be: coarsening must not refine it.
        {"rounded box of two segments", [](MeshBuilder& mesh) { mesh.RoundedBox(Vec3(2), 0.5f, 2); }, false},
        {"bevelled box", [](MeshBuilder& mesh) { mesh.RoundedBox(Vec3(2), 0.5f); }, false},
    };
    for (const auto& [name, model, isLighter] : cases) {
        MeshBuilder full;
        MeshBuilder coarse;
        model(full);
        // Coarsen comes before the model, since it acts on the shapes added after it.
        model(coarse.Coarsen(0.5f));
        const std::size_t fullCount = full.Data().indices.size();
        const std::size_t coarseCount = coarse.Data().indices.size();
        if (isLighter) {
            EXPECT_LE(coarseCount * 2, fullCount) << name;
        } else {
            EXPECT_EQ(coarseCount, fullCount) << name;
        }
        // Its corners lie on the full solid, so it fits within it, and is not much smaller.
        EXPECT_LE(Volume(coarse.Data()), Volume(full.Data()) * 1.001f) << name;
        EXPECT_GT(Volume(coarse.Data()), Volume(full.Data()) * 0.6f) << name;
    }
}

}  // namespace
}  // namespace hh
