/*
 * Holds the shapes and garments that the characters share. The Model functions write geometry to a
 * MeshBuilder, and the Add functions place those and plain solids on set spots of an Outfit's
 * parts. ModelDome and ModelStar draw at the placement the caller has set with At, while ModelRod,
 * ModelCurl and ModelStreamers set their own and take points in the part's space.
 */
#include "content/characters/Wardrobe.h"

#include <cmath>

namespace hh::content {

void ModelDome(MeshBuilder& mesh, float radius, float height) {
    constexpr int kRings = 6;
    // The first point stays at (0, 0) and closes the underside; the other seven climb from the rim
    // to the top. For radius 0.8 and height 0.68, ring 3 is at 45 degrees and gives (0.57, 0.48).
    std::array<Vec2, kRings + 2> profile{};
    for (int ring = 0; ring <= kRings; ++ring) {
        const float angle = kPi / 2 * static_cast<float>(ring) / kRings;
        profile[ring + 1] = {radius * std::cos(angle), height * std::sin(angle)};
    }
    mesh.Lathe(profile, 18);
}

void ModelRod(MeshBuilder& mesh, const Vec3& from, const Vec3& to, float fromRadius, float toRadius) {
    const Vec3 along = to - from;
    // The first angle tips the cone's upright axis over, the second turns it to the right heading.
    // Going from (0.8, 0.7, 0) to (1.2, 0.85, 0), along is (0.4, 0.15, 0), which gives a pitch of
    // about 69 degrees and a yaw of 90.
    const Vec2 turn{std::atan2(std::hypot(along.x, along.z), along.y), std::atan2(along.x, along.z)};
    mesh.At((from + to) / 2.0f, {glm::degrees(turn), 0}).Cone(fromRadius, toRadius, glm::length(along), 10);
}

void ModelCurl(MeshBuilder& mesh, const Vec3& from, const Vec3& bend, const Vec3& to, float fromRadius,
               float toRadius) {
    constexpr std::uint32_t kRings = 8;
    constexpr std::uint32_t kSides = 10;
    // The curve lies in the plane of its three points, so one normal serves every ring and the
    // tube doesn't twist. The points must not be in a straight line: the cross product would be
    // zero and have no direction.
    const Vec3 across = glm::normalize(glm::cross(bend - from, to - from));
    MeshData tube;
    for (std::uint32_t ring = 0; ring < kRings; ++ring) {
        const float t = static_cast<float>(ring) / (kRings - 1);
        const Vec3 before = glm::mix(from, bend, t);
        // Blending twice gives a quadratic Bezier curve: before and after slide along the two
        // legs, the point on the curve is between them, and their difference is its direction.
        const Vec3 after = glm::mix(bend, to, t);
        const Vec3 outward = glm::normalize(glm::cross(after - before, across));
        for (std::uint32_t side = 0; side < kSides; ++side) {
            const float angle = 2 * kPi * static_cast<float>(side) / kSides;
            const Vec3 normal = across * std::cos(angle) + outward * std::sin(angle);
            tube.vertices.push_back({glm::mix(before, after, t) + normal * glm::mix(fromRadius, toRadius, t), normal});
            // Ring 0 has no ring before it to join to, and here - kSides would wrap below zero.
            if (ring == 0) continue;
            const std::uint32_t here = ring * kSides + side;
            const std::uint32_t next = ring * kSides + (side + 1) % kSides;
            tube.indices.insert(tube.indices.end(), {here - kSides, next - kSides, next, here - kSides, next, here});
        }
    }
    mesh.At({}).Append(tube).At(from).Sphere(fromRadius, kSides).At(to).Sphere(toRadius, kSides);
}

void ModelStar(MeshBuilder& mesh, float radius, float depth) {
    std::array<Vec2, 10> outline{};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec3 corner = Around(36 * static_cast<float>(i), i % 2 == 0 ? radius : radius / 2, 0);
        outline[i] = {corner.x, corner.z};
    }
    mesh.Extrude(outline, depth);
}

// 0 degrees is the front and 90 is positive x, the same sense as a yaw, so callers can use one
// angle to place a thing and to face it outwards.
Vec3 Around(float degrees, float radius, float y) {
    return {radius * std::sin(glm::radians(degrees)), y, radius * std::cos(glm::radians(degrees))};
}

void AddEye(Outfit& outfit, const Vec3& position, float radius) {
    const Vec3 center = position - kForward * 0.05f;
    outfit.eyes.In(kWhite).At(center, {}, {1, 1.15f, 0.7f}).Sphere(radius);
    outfit.eyes.In(kInk).At(center + kForward * radius * 0.5f, {}, {1, 1.2f, 0.6f}).Sphere(radius * 0.58f);
    outfit.eyes.In(kWhite).At(center + Vec3(0.2f, 0.25f, 0.76f) * radius).Sphere(radius * 0.17f, 6);
}

void AddEyes(Outfit& outfit, float z, float spacing, float radius) {
    for (const float side : kBothSides) AddEye(outfit, {side * spacing / 2, 0, z}, radius);
}

void AddSmile(Outfit& outfit, const Vec3& position, float halfWidth, const Color& color) {
    // The bend point is 0.08 below the position and the corners 0.08 above it, so the middle of
    // the mouth passes exactly at the position's height.
    const Vec3 corner = position + kUp * 0.08f;
    ModelCurl(outfit.head.In(color), corner - kRight * halfWidth, position + Vec3(0, -0.08f, halfWidth / 8),
              corner + kRight * halfWidth, 0.035f, 0.035f);
}

void AddHead(Outfit& outfit, const Color& skin) {
    outfit.head.In(skin).At({0, 0.56f, 0}).RoundedBox({1.5f, 1.2f, 1.3f}, 0.5f, 4);
    for (const float side : kBothSides) outfit.head.In(skin).At({side * 0.78f, 0.5f, 0.1f}).Sphere(0.17f, 8);
    outfit.head.In(skin * Color{1, 0.82f, 0.85f}).At({0, 0.4f, 0.68f}).Sphere(0.13f, 10);
    AddSmile(outfit, {0, 0.18f, 0.55f}, 0.19f);
}

void AddHair(Outfit& outfit, const Dye& dye) {
    outfit.head.In(dye).At({0, 0.64f, -0.24f}).RoundedBox({1.56f, 0.88f, 0.95f}, 0.38f, 4);
}

void AddMoustache(Outfit& outfit, const Color& color) {
    for (const float side : kBothSides) {
        ModelCurl(outfit.head.In(color), {side * 0.11f, 0.28f, 0.66f}, {side * 0.45f, 0.1f, 0.68f},
                  {side * 0.6f, 0.36f, 0.62f}, 0.125f, 0.04f);
    }
}

void AddBeard(Outfit& outfit, const Color& color, float length) {
    outfit.head.In(color).At({0, 0.1f, 0.22f}).RoundedBox({1.5f, 0.56f, 0.96f}, 0.28f, 4);
    ModelCurl(outfit.head.In(color), {0, -0.04f, 0.36f}, {0, -length / 2, 0.66f}, {0, -length, 0.68f}, 0.42f, 0.1f);
    AddMoustache(outfit, color.Shaded(0.9f));
}

void AddTorso(Outfit& outfit, const Dye& top, const Dye& seat) {
    outfit.body.In(top).At({0, 0.58f, 0}).RoundedBox({1.38f, 1.04f, 1.06f}, 0.36f, 4);
    outfit.body.In(seat).At({0, 0.08f, 0}).RoundedBox({1.36f, 0.66f, 1.04f}, 0.3f, 4);
}

void AddBelt(Outfit& outfit, const Dye& strap, const Color& buckle) {
    // Built tall to allow the 0.36 rounding, then flattened to 0.27, so the belt follows the
    // torso's rounded corners.
    outfit.body.In(strap).At({0, 0.22f, 0}, {}, {1, 0.3f, 1}).RoundedBox({1.48f, 0.9f, 1.16f}, 0.36f, 4);
    outfit.body.In(buckle).At({0, 0.22f, 0.57f}).RoundedBox({0.36f, 0.3f, 0.12f}, 0.05f);
}

void AddDungarees(Outfit& outfit, const Dye& shirt, const Dye& cloth) {
    outfit.body.In(shirt).At({0, 0.65f, 0}).RoundedBox({1.3f, 0.9f, 0.98f}, 0.36f, 4);
    outfit.body.In(cloth).At({0, 0.18f, 0}).RoundedBox({1.4f, 0.85f, 1.1f}, 0.36f, 4);
    outfit.body.In(cloth).At({0, 0.55f, 0}).RoundedBox({0.8f, 0.6f, 1.08f}, 0.1f, 2);
    for (const float side : kBothSides) {
        outfit.body.In(cloth).At({side * 0.3f, 0.75f, 0}).RoundedBox({0.2f, 0.76f, 1.04f}, 0.09f, 2);
        for (const float z : {-0.54f, 0.54f}) outfit.body.In(kLinen).At({side * 0.28f, 0.72f, z}).Sphere(0.08f, 6);
    }
}

void AddCape(Outfit& outfit, const Dye& cloth, const Dye& hem) {
    constexpr Vec3 kCollar{0, 1.1f, -0.3f};
    constexpr Vec3 kFlare{27, 0, 0};
    constexpr Vec3 kFlattened{1, 1, 0.4f};
    constexpr std::array<Vec2, 5> kDrape{{{0, -1.5f}, {1.08f, -1.5f}, {0.9f, -0.8f}, {0.66f, -0.15f}, {0.4f, 0}}};
    constexpr std::array<Vec2, 5> kHem{{{0, -1.58f}, {1.1f, -1.6f}, {1.2f, -1.48f}, {1.14f, -1.34f}, {1, -1.3f}}};
    // Turning about the collar swings the lower edge back. The hem uses the same placement, and so
    // stays on the cloth's edge.
    outfit.body.In(cloth).At(kCollar, kFlare, kFlattened).Lathe(kDrape, 16);
    outfit.body.In(hem).At(kCollar, kFlare, kFlattened).Lathe(kHem, 16);
}

void AddScarf(Outfit& outfit, const Dye& dye, float length) {
    MeshBuilder& mesh = outfit.body.In(dye).At({0, 1.02f, 0}, {}, {1, 1, 0.92f}).Torus(0.58f, 0.2f, 16);
    ModelStreamers(mesh, {0, 1, -0.72f}, length);
}

void ModelStreamers(MeshBuilder& mesh, const Vec3& knot, float length) {
    mesh.At(knot).Sphere(0.19f, 8);
    for (const float side : kBothSides) {
        // For length 1.5, side 1 gives a tail 1.5 long that droops 20 degrees, and side -1 gives
        // one 1.2 long that droops 36, so the pair is uneven.
        const float reach = length * (0.9f + 0.1f * side);
        const float droop = 28 - 8 * side;
        const Vec3 middle =
            knot + Around(180 - side * 28, reach * 0.45f, -reach * 0.45f * std::tan(glm::radians(droop)));
        mesh.At(middle, {droop, 180 - side * 28, 0}, {0.42f, 0.16f, reach}).Sphere(0.5f, 10);
    }
}

void AddArms(Outfit& outfit, const Dye& sleeve, const Dye& forearm, const Dye& hand) {
    outfit.arm.In(sleeve).At({0, -0.14f, 0}).Capsule(0.27f, 0.7f, 10);
    outfit.arm.In(forearm).At({0, -0.52f, 0}).Capsule(0.22f, 0.7f, 10);
    outfit.arm.In(hand).At({0, -0.9f, 0}).Sphere(0.28f, 10);
}

void AddLegs(Outfit& outfit, const Dye& thigh, const Dye& shin) {
    // Thigh and shin are separate parts with their own origins. The shin's capsule rises above its
    // origin, so the two overlap at the knee.
    outfit.thigh.In(thigh).At({0, -0.28f, 0}).Capsule(0.3f, 0.95f, 10);
    outfit.shin.In(shin).At({0, -0.16f, 0}).Capsule(0.26f, 0.7f, 10);
}

void AddBoots(Outfit& outfit, const Dye& upper, const Dye& sole) {
    outfit.shin.In(upper).At({0, -0.4f, 0.13f}).RoundedBox({0.56f, 0.36f, 0.84f}, 0.17f, 3);
    outfit.shin.In(sole).At({0, -0.55f, 0.13f}, {}, {1, 0.32f, 1}).RoundedBox({0.62f, 0.5f, 0.9f}, 0.22f, 3);
}

}  // namespace hh::content
