/*
 * Paints the particles' looks in white, side by side on one sheet, with their shapes held in
 * alpha. `Paint` turns each pixel into a point around its cell's middle, and `Coverage` gives the
 * opacity there. A look's enum value is its cell in both `Paint` and `UvOf`, so the two must keep
 * agreeing on it.
 */
#include "engine/particles/ParticleSprites.h"

#include "engine/core/AppScoped.h"

namespace hh::ParticleSprites {
namespace {

using Look = ParticleSettings::Look;

constexpr int kCellSize = 128;
constexpr int kCells = 8;
/// A picture keeps this share of its cell, so that neighbours do not bleed into it as it gets small.
constexpr float kFill = 0.875f;

/// Negative inside a five-pointed star whose tips are 1 from its middle.
float StarDistance(const Vec2& point) {
    constexpr float kSector = 2 * kPi / 5;
    // The angle from straight up is folded into one tip's sector and mirrored, so a single edge
    // stands for all ten: 80 degrees becomes 8.
    const float angle = std::abs(std::remainder(std::atan2(point.x, point.y), kSector));
    const Vec2 folded = Vec2(std::sin(angle), std::cos(angle)) * glm::length(point);
    // The edge runs through the tip at (0, 1), and the second vector is its outward normal; the
    // middle gives -0.456.
    return glm::dot(folded - Vec2(0, 1), Vec2(0.89f, 0.456f));
}

/// `point` runs from -1 to 1 across the picture.
float Coverage(Look look, const Vec2& point) {
    // Softens the edge: a distance of 0 gives 0.5, and 1.5 / 128 inside or outside gives 1 or 0.
    const auto within = [](float distance) { return Clamp01(0.5f - distance * kCellSize / 3); };
    const float radius = glm::length(point);
    switch (look) {
        case Look::SoftDot:
            return 1 - glm::smoothstep(0.0f, 1.0f, radius);
        case Look::Disc:
            return within(radius - 1);
        case Look::Square:
        case Look::Confetti:
            return within(std::max(std::abs(point.x), std::abs(point.y)) - 1);
        case Look::Star:
            return within(StarDistance(point));
        case Look::Ring:
            return within(std::abs(radius - 0.9f) - 0.1f);
        case Look::Streak:
            return 1 - glm::smoothstep(0.4f, 1.0f, radius);
    }
    // The last cell matches no look and so stays transparent.
    return 0;
}

Bitmap Paint() {
    Bitmap sheet{{kCellSize * kCells, kCellSize}, {}};
    // `point.y` grows upwards, so the first row stored is the picture's top.
    for (int y = kCellSize - 1; y >= 0; --y) {
        for (int x = 0; x < sheet.size.x; ++x) {
            // Dividing by `kFill` takes the cell's border to about 1.13, beyond the picture's edge
            // at 1, which leaves the margin.
            const Vec2 point = ((Vec2(x % kCellSize, y) + 0.5f) * (2.0f / kCellSize) - 1.0f) / kFill;
            const auto alpha = static_cast<std::uint8_t>(Coverage(static_cast<Look>(x / kCellSize), point) * 255);
            sheet.pixels.insert(sheet.pixels.end(), {255, 255, 255, alpha});
        }
    }
    return sheet;
}

}  // namespace

const TexturePtr& Sheet() {
    static AppScoped<TexturePtr> sheet;
    if (!*sheet) *sheet = std::make_shared<Texture>(std::function<Bitmap()>(Paint));
    return *sheet;
}

Rect UvOf(ParticleSettings::Look look) {
    const auto cell = static_cast<float>(look);
    return {{cell / kCells, 0}, {(cell + 1) / kCells, 1}};
}

}  // namespace hh::ParticleSprites
