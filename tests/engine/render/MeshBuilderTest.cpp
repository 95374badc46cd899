#include <gtest/gtest.h>

#include "engine/render/MeshBuilder.h"

namespace hh {
namespace {

/// Right only for a closed mesh whose every triangle faces outwards.
float Volume(const MeshData& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]].position + Vec3(3, 5, 7); };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(MeshBuilderTest, SolidsAreClosedAndFaceOutwards) {
    const std::vector<Vec2> clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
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
    for (const auto& [name, builder, volume] : cases) EXPECT_NEAR(Volume(builder.Data()), volume, volume / 50) << name;
}

}  // namespace
}  // namespace hh
