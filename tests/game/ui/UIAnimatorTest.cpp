/*
 * Checks how screens and single elements animate in and out, and how this fits with the pool that
 * lends them. SetUp registers small screen templates and then starts the pool; a test takes one by
 * name, lets time run, and returns it. The harder cases break into an animation by returning,
 * hiding, showing or cancelling midway, because pooled objects keep whatever state the last use
 * left. Effects and loops are tried on elements built outside the pool.
 */
#include "engine/core/Time.h"
#include "game/ui/DelayedUI.h"
#include "game/ui/PooledScreenTest.h"
#include "game/ui/UILevelLoading.h"

namespace hh {
namespace {

using namespace content;
using Effect = UIComponentEnterAnimator::AnimType;
using LoopType = UIComponentAnimator::ContinuousAnimType;

class UIAnimatorTest : public PooledScreenTest {
protected:
    void SetUp() override {
        // The base comes first, and StartPool last, since it takes over the templates that are in
        // the library at that moment.
        PooledScreenTest::SetUp();
        library.AddPooled(GameTags::UI, "Fade", [](SceneObject& root) { MakeScreen(root); });
        library.AddPooled(GameTags::UI, "Scale", [](SceneObject& root) { MakePopUp(root); });
        library.AddPooled(GameTags::UI, "Slide", [](SceneObject& root) {
            MakePopUp(root);
            root.Require<UIAnimator>().animType = UIAnimator::AnimationType::FromTop;
        });
        library.AddPooled(GameTags::UI, "Edges", [](SceneObject& root) {
            SceneObject& page = MakePopUp(root);
            SlideIn(AddNode(page, "Top", At(Anchor::kTop, {0, -200}, {900, 300})));
            // The centre lies 500 above the lower edge and the height is 700, so the element
            // begins at 500 - 350 = 150 units. The sliding test below relies on this.
            SlideIn(AddNode(page, "Bottom", At(Anchor::kBottom, {0, 500}, {900, 700})), 0.2f);
            SlideIn(AddNode(page, "Left", At(Anchor::kLeft, {200, 0}, {300, 300})));
            SlideIn(AddNode(page, "Right", At(Anchor::kRight, {-200, 0}, {300, 300})));
        });
        library.AddPooled(GameTags::UI, "Floater", [](SceneObject& root) {
            SetPlace(root, Centered({100, 100}));
            // Nobody returns a floater; it goes back to the pool when its animation ends.
            Appear(root, Effect::FadeOutMovingUp).isAutoReturnToPoolAfterAnim = true;
        });
        StartPool();
    }

    static SceneObject& Take(std::string_view name) { return Pool().Take<PoolItem>(GameTags::UI, name).Object(); }
    static bool IsIdle(const SceneObject& object) { return object.Require<PoolItem>().IsIdle(); }

    // The complete resting state. Scale and position matter as much as alpha, since an exit that
    // was cut short would leave either of them halfway.
    static void ExpectShown(const SceneObject& screen) {
        EXPECT_TRUE(screen.IsActiveInHierarchy());
        EXPECT_EQ(screen.Require<CanvasGroup>().alpha, 1);
        EXPECT_TRUE(screen.Require<CanvasGroup>().interactable);
        EXPECT_EQ(screen.FindDescendant("Page")->LocalScale(), Vec3(1));
        EXPECT_EQ(screen.FindDescendant("Page")->LocalPosition(), Vec3(0));
    }

    /// A live 100 by 100 element at (30, 40).
    static SceneObject& Element(const Template& animate) {
        return Templates::Build("Element", [&](SceneObject& root) {
            SetPlace(root, Centered({100, 100}, {30, 40}));
            animate(root);
        });
    }
};

class EveryScreenTest : public UIAnimatorTest, public testing::WithParamInterface<const char*> {};
// The parameter is a template's name in the pool and also the suffix of the test's name, so it
// must stay free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Kinds, EveryScreenTest, testing::Values("Fade", "Scale", "Slide"),
                         [](const auto& kind) { return kind.param; });

TEST_P(EveryScreenTest, TakesTapsOnlyBetweenItsAnimationsWhichRunWhileTheGameIsFrozen) {
    // Everything below must run on real time, because screens also open over a stopped game.
    Time::SetScale(0);
    std::string order;
    UIAnimator::uiElementReturnedBack.Subscribe(&Pool(), [&](SceneObject&) { order += "announced "; });

    for (int use = 0; use < 2; ++use) {
        SceneObject& screen = Take(GetParam());
        Step(3);
        EXPECT_FALSE(screen.Require<CanvasGroup>().interactable);
        RunFor(0.5);
        ExpectShown(screen);

        order.clear();
        Pool().ReturnItemToPool(&screen, [&] { order += "back "; });
        // Taps are refused at once, in the same frame as the return, so a button cannot be pressed
        // during the exit.
        EXPECT_FALSE(screen.Require<CanvasGroup>().interactable);
        RunFor(0.1);
        EXPECT_FALSE(IsIdle(screen));
        RunFor(0.1);
        // After 0.2 seconds the fade is already idle, while the other two kinds are still leaving.
        EXPECT_EQ(IsIdle(screen), screen.Name() == "Fade") << "a fade keeps its own, shorter time";
        RunFor(0.2);
        // The caller's callback runs before the general announcement, and each of them once per
        // use.
        EXPECT_EQ(order, "back announced ");
    }
}

TEST_P(EveryScreenTest, ReturnedTwiceAndTakenAgainItStays) {
    SceneObject& screen = Take(GetParam());
    RunFor(0.5);
    // The callback takes a screen of the same kind at once and must get this very object, so the
    // new use begins inside the end of the old one.
    Pool().ReturnItemToPool(&screen, [&] { EXPECT_EQ(&Take(GetParam()), &screen); });
    RunFor(0.1);
    // A second return during the exit must not start another exit, which would carry off the
    // screen in its new use.
    Pool().ReturnItemToPool(&screen);
    RunFor(1);
    ExpectShown(screen);
}

TEST_P(EveryScreenTest, ReturnedBeforeItHasEnteredItStillLeavesAndComesBack) {
    for (const int frames : {0, 1, 8}) {
        SceneObject& screen = Take(GetParam());
        Step(frames);
        Pool().ReturnItemToPool(&screen);
        // Kills the exit's tweens. The return must still complete, so it cannot depend on a tween
        // reaching its end.
        Tween::CancelAll(screen);
        RunFor(0.5);
        EXPECT_TRUE(IsIdle(screen)) << frames;
    }
    // The next use must be whole again, whatever scale, place or alpha the cancelled tweens left
    // behind.
    SceneObject& screen = Take(GetParam());
    RunFor(0.5);
    ExpectShown(screen);
}

TEST_P(EveryScreenTest, ShownAgainDuringItsExitItStays) {
    SceneObject& screen = Take(GetParam());
    RunFor(0.5);
    Pool().ReturnItemToPool(&screen);
    RunFor(0.1);
    screen.SetActive(false);
    // Showing the screen again calls off the exit in progress, and the return further down proves
    // that a later exit still works.
    screen.SetActive(true);
    RunFor(1);
    ExpectShown(screen);

    Pool().ReturnItemToPool(&screen);
    RunFor(0.5);
    EXPECT_TRUE(IsIdle(screen));
}

TEST_F(UIAnimatorTest, SlidingElementsLeaveThePictureAndComeBackToTheirPlaces) {
    const auto inSight = [](const SceneObject& element) {
        const Rect bounds = element.Require<UIRect>().ScreenBounds();
        // In sight means that some part lies inside the picture of 540 by 960; touching the edge
        // does not count.
        return bounds.max.x > 0 && bounds.min.x < 540 && bounds.max.y > 0 && bounds.min.y < 960;
    };
    for (int use = 0; use < 2; ++use) {
        SceneObject& screen = Take("Edges");
        RunFor(1);
        SceneObject& page = *screen.FindDescendant("Page");
        // The 150 units of the template at the canvas scale of 0.48 make 72 pixels. The second use
        // checks that the place was kept and not taken from where the exit ended.
        EXPECT_NEAR(page.FindDescendant("Bottom")->Require<UIRect>().ScreenBounds().min.y, 150 * 0.48f, 0.01f);
        EXPECT_TRUE(std::ranges::all_of(page.Children(), [&](auto* element) { return inSight(*element); }));

        Pool().ReturnItemToPool(&screen);
        RunFor(0.5);
        // The page is a pop-up and shrinks as it leaves, which would pull its children's bounds
        // inwards, so its scale is put back before they are measured.
        page.SetLocalScale(Vec3(1));
        EXPECT_EQ(page.FindDescendant("Top")->LocalPosition().y, 960 / 2 + 200);
        EXPECT_TRUE(std::ranges::none_of(page.Children(), [&](auto* element) { return inSight(*element); }));
    }
}

TEST_F(UIAnimatorTest, EachEffectEndsWhereItShouldAndSaysSoOnce) {
    struct Case {
        Effect effect;
        Vec2 early;  // the side of its place that it is on soon after the start
        Vec2 end;
        float alpha;
    };
    int finished = 0;
    // The event is shared by all elements, so the count would also show an element of an earlier
    // case that announced itself late.
    UIComponentEnterAnimator::enterAnimComplete.Subscribe(&Pool(), [&](SceneObject&) { ++finished; });
    using enum Effect;
    for (const Case& c :
         {Case{BigToNormal, {0, 0}, {30, 40}, 1}, Case{FadeInFromUp, {0, 1}, {30, 40}, 1},
          Case{FadeInFromLeft, {-1, 0}, {30, 40}, 1}, Case{FadeOut, {0, 0}, {30, 40}, 0},
          Case{FadeOutMovingDown, {0, -1}, {30, -60}, 0}, Case{FadeOutMovingRight, {1, 0}, {130, 40}, 0},
          Case{FadeOutAfterMoving, {1, 1}, {130, 140}, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.effect));
        finished = 0;
        SceneObject& element = Element([&](SceneObject& root) { Appear(root, c.effect, 0.1f); });
        RunFor(0.2);
        // The sign tells the side without fixing the speed. FadeOutMovingDown goes from (30, 40)
        // to (30, -60), so early on x is unchanged and y is below: (0, -1).
        EXPECT_EQ(glm::sign(Vec2(element.LocalPosition()) - Vec2(30, 40)), c.early);
        RunFor(0.8);
        EXPECT_EQ(Vec2(element.LocalPosition()), c.end);
        EXPECT_EQ(element.LocalScale(), Vec3(1));
        EXPECT_EQ(element.Require<CanvasGroup>().alpha, c.alpha);
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(UIAnimatorTest, AReusedFloaterStartsFromItsNewPlaceAndIsNotCutShortByItsLastUse) {
    SceneObject& floater = Take("Floater");
    RunFor(0.3);
    Pool().ReturnItemToPool(&floater);
    ASSERT_EQ(&Take("Floater"), &floater);
    // The place is set after the pool has activated the object, so the animation must not have
    // fixed its start at that moment.
    floater.SetLocalPosition({500, 0, 0});
    RunFor(0.4);
    // The whole animation takes between 0.4 and 0.6 seconds. A timer left over from the first use,
    // already 0.3 seconds old, would have returned the floater by now.
    EXPECT_FALSE(IsIdle(floater));
    EXPECT_EQ(floater.LocalPosition().x, 500);
    RunFor(0.2);
    EXPECT_TRUE(IsIdle(floater));
}

TEST_F(UIAnimatorTest, LoopsKeepGoingAfterAReshowAndOnlyTurningAndShakingFreezeWithTheGame) {
    using enum LoopType;
    for (const LoopType loop :
         {RotateLeft, IntervalShake, SinScale, SinMove, FadeInFromUpRepeat, PressRelease, IntervalMove}) {
        SCOPED_TRACE(static_cast<int>(loop));
        SceneObject& element = Element([&](SceneObject& root) { Loop(root, loop, AnimSpeed::Fast); });
        const auto moves = [&] {
            const Mat4 before = element.WorldMatrix();
            // Applies the change of the matrix to a point off the origin, so a turn, a change of
            // size and a move all show up. The 2.5 seconds allow for loops that pause between
            // their movements.
            return RunUntil([&] { return glm::length((element.WorldMatrix() - before) * Vec4(1)) > 0.01f; }, 2.5);
        };
        // The turn before this one ended with the clock stopped.
        Time::SetScale(1);
        RunFor(0.3);
        element.SetActive(false);
        // Hiding may stop the loop, so showing the element has to start it again.
        element.SetActive(true);
        RunFor(4);
        EXPECT_TRUE(moves());

        Time::SetScale(0);
        Step(2);
        EXPECT_EQ(moves(), loop != RotateLeft && loop != IntervalShake);
    }
}

TEST_F(UIAnimatorTest, ADelayedButtonWaitsAfreshEachTimeItIsShown) {
    SceneObject& element = Element([](SceneObject& root) {
        GroupOf(root);
        root.Add<DelayedUI>();
    });
    // The second round starts with the button visible, so Show has to hide it and begin the full
    // wait again.
    for (int use = 0; use < 2; ++use) {
        element.Require<DelayedUI>().Show(1);
        RunFor(0.9);
        EXPECT_EQ(GroupOf(element).alpha, 0);
        EXPECT_FALSE(GroupOf(element).interactable);
        RunFor(0.4);
        EXPECT_TRUE(GroupOf(element).interactable);
    }
}

TEST_F(UIAnimatorTest, TheLoadingOverlayStaysUpWhenShownWhileItIsFadingOut) {
    SceneObject& overlay = Element([](SceneObject& root) { root.Add<UILevelLoading>().cg = GroupOf(root); });
    auto& loading = overlay.Require<UILevelLoading>();
    loading.HideLoading();
    // Stops partway through the fade, so that ShowLoading has to overtake it.
    RunFor(0.1);
    float alphaWhenReady = 0;
    loading.ShowLoading([&] { alphaWhenReady = loading.cg->alpha; });
    RunFor(1);
    // The start value of 0 also makes the test fail if the callback never runs. The overlay must
    // be opaque by then, as the caller may change what lies behind it.
    EXPECT_EQ(alphaWhenReady, 1);
    // The end of the earlier fade must not switch the overlay off after it has been shown again.
    EXPECT_TRUE(overlay.IsActiveSelf());

    loading.HideLoading();
    RunFor(0.4);
    EXPECT_FALSE(overlay.IsActiveSelf());
}

}  // namespace
}  // namespace hh
