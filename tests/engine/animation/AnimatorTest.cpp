/*
 * Tests the animator on a figure with one joint and three states, driven by a bool and a trigger.
 * The state behaviour and the clip's cue write into one log, so a single string shows the order of
 * entering, contact and leaving.
 */
#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

namespace hh {
namespace {

class Reporter : public StateBehaviour {
public:
    explicit Reporter(std::string& log) : m_Log(log) {}

    void OnStateEnter(Animator&) override { m_Log += "enter "; }
    void OnStateExit(Animator&) override { m_Log += "exit "; }

private:
    std::string& m_Log;
};

class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        using enum StateMachine::When;
        const AnimationClip kick{.seconds = 1,
                                 .tracks = {{"Leg", AnimationClip::Channel::Position, {{0, {}}, {1, {0, 4, 0}}}, true}},
                                 .cues = {{0.5f, [this](SceneObject&) { log += "contact "; }}}};
        // The empty source lets the trigger start `Kick` from `Idle` as well as from `Run`. The
        // clip's end leads to `Idle` alone, and only `Push` leads on from there.
        const auto machine = std::make_shared<StateMachine>(
            StateMachine{{{"Idle", {}},
                          {"Run", {.looping = true}},
                          {"Kick", kick, [this] { return std::make_unique<Reporter>(log); }}},
                         {{"", "Kick", Trigger, "Kick", 0},
                          {"Kick", "Idle", ClipEnded},
                          {"Idle", "Run", BoolSet, "Push"},
                          {"Run", "Idle", BoolClear, "Push"}}});
        Templates::Build("figure", [&](SceneObject& root) {
            leg = root.AddChild("Leg", {1, 1, 0});
            animator = root.Add<Animator>(machine);
        });
    }

    std::string log;
    Ref<Animator> animator;
    Ref<SceneObject> leg;
};

TEST_F(AnimatorTest, ParametersDriveTheStatesAndAClipMovesItsJointsFromTheirBuiltPose) {
    animator->SetBool("Push", true);
    Step();
    EXPECT_EQ(animator->CurrentState(), "Run");

    animator->SetTrigger("Kick");
    RunFor(0.25);
    // A quarter of the clip's way to (0, 4, 0) is 1 unit up, which is added to the built pose of
    // (1, 1, 0).
    EXPECT_LT(glm::distance(leg->LocalPosition(), Vec3(1, 2, 0)), 1e-3);

    RunFor(2);
    EXPECT_EQ(log, "enter contact exit ");
    // `Push` is still set, so the figure has gone from `Kick` through `Idle` back to `Run`.
    EXPECT_EQ(animator->CurrentState(), "Run");
    EXPECT_EQ(leg->LocalPosition(), Vec3(1, 1, 0));
}

TEST_F(AnimatorTest, ACueFiresEvenIfOneFramePassesTheWholeClipAndDeactivationStartsAfresh) {
    animator->speed = 500;
    animator->SetTrigger("Kick");
    Step();
    // There is no exit yet: the frame that runs past the clip's end still belongs to `Kick`.
    EXPECT_EQ(log, "enter contact ");

    animator->Object().SetActive(false);
    // No step comes in between, so state and pose must be back at once.
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(leg->LocalPosition(), Vec3(1, 1, 0));
}

}  // namespace
}  // namespace hh
