/*
 * Tests the sense of rotations, the shape of smooth curves and the round trips of angles and
 * colours.
 */
#include <gtest/gtest.h>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Math.h"

namespace hh {
namespace {

TEST(MathTest, PositivePitchLooksDownPositiveYawTurnsRightAndAnglesSurviveARoundTrip) {
    EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * kForward, -kUp), 1e-5);
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-5);
    EXPECT_LT(glm::distance(ToEuler(LookRotation({1, 0, 1})), Vec3(0, 45, 0)), 1e-3);
    // At a pitch of 90, yaw and roll turn about the same line, so many angles describe one
    // rotation. The one without roll is expected.
    for (const Vec3& angles : {Vec3(7.5, 340, 0), Vec3(352.5, 15, 200), Vec3(90, 30, 0)}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.01);
    }
}

TEST(MathTest, ASmoothCurveNeverOvershootsItsKeys) {
    const Curve curve({{0, 0}, {0.1f, 10}, {0.9f, 11}, {1, 0}}, Curve::Shape::Smooth);
    // The steep rise to 10 must not carry the curve past 11 before its key at 0.9.
    for (int i = 0; i < 90; ++i) EXPECT_LE(curve.Evaluate(i / 100.0f), curve.Evaluate((i + 1) / 100.0f));
    EXPECT_EQ(curve.Evaluate(0.9f), 11);
}

TEST(MathTest, ColoursSurviveHueSaturationAndValue) {
    // The last one is a grey, which has no hue of its own.
    for (const std::uint32_t rgb : {0xDE3854, 0x09E997, 0x4944F7, 0x808080}) {
        const Color difference = Color::FromHsv(Color::Hex(rgb).ToHsv()) - Color::Hex(rgb);
        EXPECT_LT(std::abs(difference.r) + std::abs(difference.g) + std::abs(difference.b), 1e-5);
    }
}

}  // namespace
}  // namespace hh
