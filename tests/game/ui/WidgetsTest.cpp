/*
 * Checks small widgets by stepping frames and reading the state of the images, texts and
 * transforms they control. The hint tests build one widget on a bare object and watch its image.
 * The others boot the whole game, because clouds come from the pool and the remaining widgets read
 * statistics, colours and the main camera.
 */
#include "content/ui/UIKit.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "game/progress/GameStatistics.h"
#include "game/track/ColorChanger.h"
#include "game/track/EnvironmentGenerator.h"
#include "game/ui/UICloud.h"
#include "game/ui/UIHints.h"
#include "game/ui/UIWidgets.h"
#include "support/FlowTest.h"

namespace hh {
namespace {

class HintsTest : public EngineTest {
protected:
    // Builds an object with the hint and an image, wires the image into the given member and
    // returns it for watching. The optional setUp runs last, inside the build, so the hint has its
    // timings before the template is finished.
    template <class Hint>
    Image& Show(Ref<Image> Hint::*field, const std::function<void(Hint&)>& setUp = {}) {
        const auto build = [&](SceneObject& root) {
            auto& hint = root.Add<Hint>();
            hint.*field = root.Add<Image>();
            if (setUp) setUp(hint);
        };
        return Templates::Build("Hint", build).template Require<Image>();
    }

    // Counts changes from hidden to shown, one frame at a time. An image that is already visible
    // at the start adds nothing until it has gone off and come back.
    int CountAppearances(const Image& image, int seconds) {
        int count = 0;
        for (int frame = 0; frame < seconds * hostOptions.framesPerSecond; ++frame) {
            const bool wasShown = image.IsEnabled();
            Step();
            if (image.IsEnabled() && !wasShown) ++count;
        }
        return count;
    }
};

TEST_F(HintsTest, TheTapHintKeepsItsRhythmInSlowMotion) {
    Time::SetScale(0.1f);
    const Image& icon =
        Show<UITapHint>(&UITapHint::targetIcon, [](UITapHint& hint) { hint.delay = hint.onTime = 0.5f; });
    // At scale 0.1 these seven seconds are 0.7 s of game time, too short for four showings of 0.5
    // s, so the hint must run on unscaled time.
    EXPECT_EQ(CountAppearances(icon, 7), 4);
}

TEST_F(HintsTest, TheIndicatorBlinksSixTimesWheneverItIsShown) {
    const Image& light = Show(&UIImageIndicator::indicator);
    // The second pass follows a switch off and on, which must restart the sequence from its dark
    // first second.
    for (int showing = 0; showing < 2; ++showing) {
        EXPECT_EQ(CountAppearances(light, 1), 0);
        EXPECT_EQ(CountAppearances(light, 8), 6);
        EXPECT_FALSE(light.IsEnabled());
        light.Object().SetActive(false);
        light.Object().SetActive(true);
    }
}

TEST_F(HintsTest, TheTimeIconEmptiesAndThenFillsMirrored) {
    const Image& icon = Show(&UITimeIconAnim::FillImage);
    RunFor(0.5);
    // The samples are taken at 0.5, 2.5 and 4.5 s. They fit a fill that falls from 1 to 0 in 2 s,
    // grows back mirrored in the next 2 s and then starts over unmirrored.
    for (const Vec2& fillAndMirror : {Vec2(0.75f, 1), Vec2(0.25f, -1), Vec2(0.75f, 1)}) {
        EXPECT_NEAR(icon.fillAmount, fillAndMirror.x, 0.04);
        EXPECT_EQ(icon.Object().LocalScale().x, fillAndMirror.y);
        RunFor(2);
    }
}

using WidgetsTest = FlowTest;

TEST_F(WidgetsTest, CloudsComeInSizesOfTensAndGoBackToThePool) {
    Boot();
    struct Case {
        int drawn;
        float size;
        float alpha;
    };
    // Sizes are rounded to tens with halves going to the even ten: 25 becomes 20 and 65 becomes
    // 60, while 26 becomes 30. Opacity grows with size and stays at 1 from 60 to 70.
    for (const Case& expected : {Case{25, 20, 0.4f}, Case{26, 30, 0.55f}, Case{65, 60, 1}, Case{70, 70, 1}}) {
        auto& creator = content::AddNode(SceneObject::Create("Sky"), "Creator").Add<UICloudCreator>();
        // Equal limits take the chance out of the random size and lifetime.
        creator.minSize = creator.maxSize = expected.drawn;
        creator.minLifetime = creator.maxLifetime = 4;
        Step(2);
        // Switching the creator off after its first cloud keeps the count at one, and the cloud
        // must still live out its time.
        creator.SetEnabled(false);
        ASSERT_EQ(creator.Object().Children().size(), 1U);
        const SceneObject& cloud = *creator.Object().Children().front();

        RunFor(3.5);
        EXPECT_EQ(cloud.Require<UIRect>().sizeDelta, Vec2(expected.size));
        EXPECT_NEAR(cloud.Require<UICloud>().cloud->color.a, expected.alpha, 1e-4);
        RunFor(1);
        EXPECT_GE(cloud.LocalPosition().x, creator.minMoveX);
        RunFor(2.7);
        EXPECT_TRUE(creator.Object().Children().empty());
    }
}

TEST_F(WidgetsTest, WidgetsFetchWhatTheyShowEachTimeTheyAreEnabled) {
    Boot();
    SceneObject& screen = Templates::Build("Screen", [](SceneObject& root) {
        auto& stat = root.Add<UIStatValue>();
        stat.StatID = GameStatistics::PLAY_COUNT;
        stat.statValueText = root.Add<Text>();
        root.Add<Image>();
        root.Add<UIBGEnvColor>();
        root.Add<UIScreenSpaceCamera>();
        root.AddChild("Docked", {5, 5, 5}).Add<ScreenToWorldAlignObject>().AlignToUIElement =
            content::AddNode(root, "Dock").Get<UIRect>();
    });
    // The statistic and the colour change while the screen is inactive, so the right values can
    // appear only if the widgets fetch them on being enabled.
    screen.SetActive(false);
    GameStatistics::Instance().SetStatValue(GameStatistics::PLAY_COUNT, 17);
    ColorChanger::onChangeColor.Raise(BlockColor::Color4, 0);
    screen.SetActive(true);
    RunFor(0.3);

    EXPECT_EQ(screen.Require<Text>().text, "17");
    EXPECT_EQ(screen.Require<Image>().color,
              EnvironmentGenerator::Instance().GetColorForBlockColor(BlockColor::Color4));
    EXPECT_EQ(screen.Require<UIScreenSpaceCamera>().worldCamera, Camera::Main());
    EXPECT_EQ(FindActive("Docked")->Parent(), FindActive("Dock"));
    // The object was built at an offset of 5 on each axis, so zero shows that docking also resets
    // its position.
    EXPECT_EQ(FindActive("Docked")->LocalPosition(), Vec3(0));
}

}  // namespace
}  // namespace hh
