/*
 * Advances simulated time frame by frame and checks the values and callbacks that tweens deliver,
 * including what happens when a tween is cancelled from a callback or loses the object it belongs
 * to.
 */
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace hh {
namespace {

using TweenTest = EngineTest;

TEST_F(TweenTest, EveryEasingIsContinuousAndEndsExactly) {
    for (int index = 0; index <= static_cast<int>(Ease::Shake); ++index) {
        const auto ease = static_cast<Ease>(index);
        float value = 0.1f;
        Tween::Value(SceneObject::Create("object"), 0.1f, 0.7f, 2, [&](float next) {
            EXPECT_NEAR(next, value, 0.08) << index;
            value = next;
        }).SetEase(ease);
        RunFor(2);
        // Shake swings around its start and comes back to it, while the other easings land on the
        // target.
        EXPECT_EQ(value, ease == Ease::Shake ? 0.1f : 0.7f) << index;
    }
}

TEST_F(TweenTest, ADelayedMoveStartsFromWhereTheObjectIsByThen) {
    SceneObject& object = SceneObject::Create("object");
    Time::SetScale(0);
    // The start is read when the delay ends, so it is the 10 set further down. After 1 s the move
    // is halfway from 10 to 20, at 15; after 2.5 s (0.5 delay, 1 there, 1 back) it is at 10 again.
    Tween::MoveLocalX(object, 20, 1).SetDelay(0.5f).Unscaled().PingPong(1);
    const Tween frozen = Tween::MoveLocalY(object, 5, 0.1f);
    object.SetLocalPosition({10, 0, 0});

    RunFor(1);
    EXPECT_NEAR(object.LocalPosition().x, 15, 0.01);
    RunFor(1.5);
    EXPECT_EQ(object.LocalPosition(), Vec3(10, 0, 0));
    EXPECT_TRUE(frozen.IsRunning());
}

TEST_F(TweenTest, WhatACompletionStartsSurvivesTheCancellationThatRanIt) {
    SceneObject& object = SceneObject::Create("object");
    std::string calls;
    Tween::After(object, 5, [&] {
        calls += "first ";
        Tween::After(object, 0.1f, [&] {
            calls += "second ";
            Tween::CancelAll(object, Tween::Completion::Run);
        });
    });

    // Runs the outer callback at once. The inner one it starts must outlive this call, and must
    // not run twice when it cancels everything from within itself.
    Tween::CancelAll(object, Tween::Completion::Run);
    RunFor(6);

    EXPECT_EQ(calls, "first second ");
}

TEST_F(TweenTest, DiesWithItsObjectOrItsOwnerAndAStaleHandleCancelsNothing) {
    SceneObject& object = SceneObject::Create("object");
    SceneObject& doomed = SceneObject::Create("doomed");
    int calls = 0;
    const Tween stale = Tween::After(doomed, 0.1f, [&] { calls += 10; });
    Tween::After(object, 0.1f, [&] { calls += 100; }).BoundTo(&doomed);
    doomed.Destroy();
    Step(2);

    Tween::After(object, 0.1f, [&] { ++calls; });
    Tween::After(object, 0.1f, [&] { ++calls; });
    // Both counting tweens began after the stale one had died, so its old handle must not reach
    // either of them.
    stale.Cancel();
    RunFor(1);

    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace hh
