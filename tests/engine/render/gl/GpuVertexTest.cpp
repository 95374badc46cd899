/*
 * Packs vertices with GpuVertex::Of and unpacks them on the CPU to bound what packing loses:
 * nothing for positions, texture coordinates and eight-bit colours, a tiny deviation for normals.
 */
#include <gtest/gtest.h>

#include "engine/render/gl/Device.h"

namespace hh::gl {
namespace {

// As the mesh shaders read a packed vertex's normal, then make it of length 1.
Vec3 Unfold(std::uint32_t folded) {
    const auto half = [](std::uint32_t bits) {
        // -32768 / 32767 falls just below -1, hence the clamp.
        return std::max(static_cast<float>(static_cast<std::int16_t>(bits & 0xFFFF)) / 32767, -1.0f);
    };
    Vec3 n(half(folded), half(folded >> 16), 0);
    // z has to be taken before x and y change. In the lower half it is negative and the corners
    // fold back: (1, 1) gives z = -1 and under = 1, which ends as (0, 0, -1).
    n.z = 1 - std::abs(n.x) - std::abs(n.y);
    const float under = std::max(-n.z, 0.0f);
    n.x += n.x >= 0 ? -under : under;
    n.y += n.y >= 0 ? -under : under;
    return glm::normalize(n);
}

TEST(GpuVertexTest, KeepsThePositionAndUvExactlyAndTheNormalInEveryOctant) {
    const Vec3 normals[] = {{1, 0, 0},         {-1, 0, 0},      {0, 1, 0},      {0, -1, 0},
                            {0, 0, 1},         {0, 0, -1},      {1, 1, 1},      {-1, 2, -3},
                            {0.3f, -0.1f, -5}, {-2, -2, 0.01f}, {4, -1, -0.5f}, {0, 0.6f, -0.8f}};
    for (const Vec3& direction : normals) {
        const Vec3 normal = glm::normalize(direction);
        const Vertex vertex{{1e5f, -0.1234567f, 3}, normal, {-17.25f, 1e-7f}, kWhite};
        const GpuVertex packed = GpuVertex::Of(vertex);
        EXPECT_EQ(packed.position, vertex.position);
        EXPECT_EQ(packed.uv, vertex.uv);
        const Vec3 unfolded = Unfold(packed.normal);
        // One step of a 16-bit half is about 3e-5, so the bound leaves room for a few steps of
        // rounding.
        EXPECT_LT(glm::length(unfolded - normal), 1e-4f) << direction.x << ", " << direction.y << ", " << direction.z;
    }
}

// White is 8160 steps, 32 for each of 255 levels. Level k is stored as 32k, which divides back to
// the same float.
TEST(GpuVertexTest, KeepsEightBitColoursExactlyAndThoseBrighterThanWhite) {
    for (const Color color : {Color::Hex(0x252E47), Color::Hex(0xFFFFFF, 0), Color::Hex(0x010203, 1.0f / 255),
                              kWhite.Shaded(4), Color::Hex(0x7F80FE).Shaded(2)}) {
        const GpuVertex packed = GpuVertex::Of({{}, {0, 1, 0}, {}, color});
        const float channels[] = {color.r, color.g, color.b, color.a};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(static_cast<float>(packed.color[i]) / GpuVertex::kColorSteps, channels[i]);
    }
    // Values out of range clamp: -1 to 0, and 9 * 8160 = 73440 to 65535, so a channel can reach
    // about 8 times white.
    EXPECT_EQ(GpuVertex::Of({{}, {0, 1, 0}, {}, {-1, 0.5f, 9, 1}}).color,
              (std::array<std::uint16_t, 4>{0, 4080, 65535, 8160}));
}

}  // namespace
}  // namespace hh::gl
