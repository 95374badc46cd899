/*
 * Builds one prop at a known home position, lets its manipulator move or turn it for a set time,
 * and compares the local pose with that home. Prop sets the home before it adds and configures the
 * manipulator, and fields that a test leaves alone keep their defaults.
 */
#include "game/track/KOB_TransformManipulator.h"
#include "support/EngineTest.h"

namespace hh {
namespace {

using Motion = KOB_TransformManipulator;

class TransformManipulatorTest : public EngineTest {
protected:
    static constexpr Vec3 kHome{1, 2, 3};

    static SceneObject& Prop(const std::function<void(Motion&)>& setUp) {
        return Templates::Build("Prop", [&](SceneObject& root) {
            root.SetLocalPosition(kHome);
            setUp(root.Add<Motion>());
        });
    }
};

TEST_F(TransformManipulatorTest, SlidesOutAndBackAndIsHomeAndStillWhileDisabled) {
    SceneObject& prop = Prop([](Motion& motion) {
        motion._type = Motion::ManipulationType::Move;
        motion._axis = Motion::OnAxis::NZ;
    });
    RunFor(1.5);
    EXPECT_NEAR(prop.LocalPosition().z, kHome.z - 12, 0.05f);
    RunFor(1.5);
    EXPECT_NEAR(prop.LocalPosition().z, kHome.z, 0.05f);

    RunFor(0.7);
    // The prop is 0.7 s into a second trip here. Disabling has to put it back exactly, so the
    // check below allows no tolerance.
    prop.SetActive(false);
    RunFor(0.3);
    EXPECT_EQ(prop.LocalPosition(), kHome);
}

TEST_F(TransformManipulatorTest, StepsOutAndBackByQuarters) {
    const SceneObject& prop = Prop([](Motion& motion) {
        motion._type = Motion::ManipulationType::Move;
        motion._moveType = Motion::MoveType::Step;
        motion._moveAmt = Motion::MoveAmount::Large;
        motion._moveStepCount = 3;
        motion._stepTime = 0.1f;
        motion._stepWait = 0.9f;
    });
    // A step of 0.1 s and a wait of 0.9 s make a beat of one second, so 0.6 s and each second
    // after it fall within a wait. The prop turns round at 3 and at 0 without resting there for an
    // extra beat.
    RunFor(0.6);
    for (const float steps : {1.0f, 2.0f, 3.0f, 2.0f, 1.0f, 0.0f, 1.0f}) {
        EXPECT_FLOAT_EQ(prop.LocalPosition().x, kHome.x + 4.25f * steps);
        RunFor(1);
    }
}

TEST_F(TransformManipulatorTest, SwingsToItsAngleAndBackWithAPause) {
    const SceneObject& prop = Prop([](Motion& motion) {
        motion._type = Motion::ManipulationType::Rotate;
        motion._axis = Motion::OnAxis::Y;
        motion._rotType = Motion::RotateType::HalfAndBack;
        motion._rotAngle = 90;
    });
    RunFor(1.6);
    for (const float yaw : {90.0f, 0.0f, 90.0f}) {
        // Compares the difference between angles, so that a yaw of 359.999 still counts as 0.
        EXPECT_NEAR(DeltaAngle(prop.LocalEulerAngles().y, yaw), 0, 0.01f);
        RunFor(1.71);
    }
}

}  // namespace
}  // namespace hh
