/*
 * Builds small canvases in a window of known size, sends them pointer and key events, and compares
 * layout, draw lists and control state with figures worked out by hand. Most checks go through
 * Collect, which gathers the quads of all canvases, or through the helpers that press, drag and
 * release. Input is queued at the host and takes effect in a later Step, so the helpers step
 * before a test looks at the result. Positions are mostly given relative to `kMiddle`, with y
 * pointing up.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "support/EngineTest.h"

namespace hh {
namespace {

using testing::ElementsAre;

// Compares by distance, since scaling and rotation leave small rounding errors.
MATCHER_P2(IsAt, x, y, "") { return glm::distance(arg, Vec2(x, y)) < 0.01f; }

/// One canvas unit is one pixel, and the canvas's centre is at `kMiddle`.
class ToolkitTest : public EngineTest {
protected:
    static constexpr Vec2 kMiddle{562.5f, 1000};

    void SetUp() override {
        // The size has to be set before the application starts. At 1125 pixels wide the canvas
        // scale is 1, which lets the tests use pixels and canvas units alike.
        hostOptions.size = {1125, 2000};
        StartApplication();
        Step();
        canvas = NewCanvas(0);
    }

    static SceneObject& NewCanvas(int order) { return SceneObject::Create("Canvas").Add<Canvas>(order).Object(); }

    static SceneObject& Box(SceneObject& parent, const Vec2& size, const Vec2& position = {}) {
        // The image makes the box visible as one quad, and `hitTarget` lets it catch the pointer.
        // Tests that count quads rely on this.
        SceneObject& box = parent.AddChild("Box", Vec3(position, 0));
        box.Add<UIRect>().sizeDelta = size;
        box.Add<Image>().hitTarget = true;
        return box;
    }

    /// Counts its clicks into `clicks`.
    static Button& CountingButton(SceneObject& object, int& clicks) {
        auto& button = object.Add<Button>();
        // `clicks` is held by reference, so the caller's counter has to outlive the button's last
        // click.
        button.onClick.Subscribe(&button, [&clicks] { ++clicks; });
        return button;
    }

    static UIRect& RectOf(SceneObject& object) { return object.Require<UIRect>(); }

    static UIDrawList Collect() {
        UIDrawList list;
        Canvas::CollectAll(list);
        return list;
    }

    /// Of everything drawn, from the canvas's centre.
    static Rect DrawnBounds() {
        // Starts inside out, so that the first corner sets both ends. If nothing is drawn, the
        // bounds stay inverted.
        Rect bounds{Vec2(1e6f), Vec2(-1e6f)};
        for (const UIQuad& quad : Collect()) {
            for (const Vec2& corner : quad.corners) {
                bounds = {glm::min(bounds.min, corner - kMiddle), glm::max(bounds.max, corner - kMiddle)};
            }
        }
        return bounds;
    }

    static Sprite BorderedSprite() {
        // The picture is 100 pixels a side, so border widths read directly as hundredths in uv.
        // The border order is left, bottom, right, top, as the sliced image test shows.
        const Bitmap blank{{100, 100}, std::vector<std::uint8_t>(std::size_t{100} * 100 * 4)};
        return {.texture = std::make_shared<Texture>(blank), .border = {10, 20, 30, 40}};
    }

    /// Leaves the pointer down.
    void Drag(const Vec2& from, const Vec2& to) {
        // The move is spread over ten frames, so controls see a steady movement with a speed and
        // not a single jump.
        constexpr int kSteps = 10;
        host->Press(from);
        for (int i = 1; i <= kSteps; ++i) {
            Step();
            host->MoveTo(Lerp(from, to, static_cast<float>(i) / kSteps));
        }
        // Lets the last move take effect, since the loop steps before each move and not after it.
        Step();
    }

    void Release() {
        host->Release();
        Step();
    }

    Ref<SceneObject> canvas;
};

TEST_F(ToolkitTest, AnchorsFollowTheWindowAndScreenPointsSurviveScaleAndRotation) {
    hostOptions.size = {450, 1000};
    StartApplication();
    Step();
    // The width is fitted to 1125 units, so one unit is 450 / 1125 = 0.4 pixels and the height
    // becomes 1000 / 0.4 = 2500.
    EXPECT_THAT(Canvas::CurrentSize(), IsAt(1125, 2500));

    // Stretched along the top edge, the bar is 1125 - 125 = 1000 units wide. Its top is at 2500 -
    // 50 = 2450 units, which is 980 pixels; its left edge is at 62.5 units, which is 25 pixels.
    SceneObject& bar = Box(NewCanvas(0), {-125, 100}, {0, -50});
    RectOf(bar).anchorMin = {0, 1};
    RectOf(bar).anchorMax = {1, 1};
    RectOf(bar).pivot = {0.5f, 1};
    EXPECT_THAT(RectOf(bar).Size(), IsAt(1000, 100));
    EXPECT_THAT(RectOf(bar).ScreenBounds().min, IsAt(25, 940));
    EXPECT_THAT(RectOf(bar).ScreenBounds().max, IsAt(425, 980));

    bar.SetLocalScale(Vec3(2));
    bar.SetLocalEulerAngles({0, 0, 90});
    // The pivot is at pixel (225, 980). Ten units to the right are doubled and turned to point up,
    // which gives 20 units or 8 pixels, hence 988.
    EXPECT_THAT(RectOf(bar).LocalToScreen({10, 0}), IsAt(225, 988));
    UIRect& child = RectOf(Box(bar, {10, 10}));
    child.anchorMin = child.anchorMax = {0, 0};
    // Setting a screen position has to undo the parent's scale and rotation, or reading it back
    // would give another point.
    child.SetScreenPosition({100, 200});
    EXPECT_THAT(child.ScreenPosition(), IsAt(100, 200));
}

TEST_F(ToolkitTest, RowsColumnsAndGridsPlaceActiveChildrenAndFitThem) {
    SceneObject& list = Box(*canvas, {0, 0});
    SceneObject& first = Box(list, {100, 40});
    // Inactive and far larger than the others, so counting it by mistake would upset each expected
    // size.
    Box(list, {500, 500}).SetActive(false);
    Box(list, {60, 20});
    SceneObject& last = Box(list, {20, 20});
    auto& layout = list.Add<LayoutGroup>();
    layout.spacing = Vec2(10);
    layout.padding = Vec2(5);
    layout.columns = 2;
    layout.fitWidth = layout.fitHeight = true;

    struct Case {
        LayoutGroup::Flow flow;
        Vec2 alignment, size, first, last;
    };
    using enum LayoutGroup::Flow;
    // Row: 100 + 60 + 20, two gaps of 10 and two paddings of 5 make 210 wide; the tallest child
    // makes 40 + 10 = 50 high. Column: 40 + 20 + 20 + 20 + 10 = 110 high. Grid: two cells of 100
    // by 40 in each direction make 220 by 100, and the third active child begins the second row.
    for (const Case& c :
         {Case{Row, {0.5f, 0.5f}, {210, 50}, {-50, 0}, {90, 0}}, Case{Column, {0, 1}, {110, 110}, {0, 30}, {-40, -40}},
          Case{Grid, {0.5f, 0.5f}, {220, 100}, {-55, 25}, {-55, -25}}}) {
        layout.flow = c.flow;
        layout.alignment = c.alignment;
        Step();
        EXPECT_THAT(RectOf(list).Size(), IsAt(c.size.x, c.size.y));
        EXPECT_THAT(RectOf(first).ScreenPosition() - kMiddle, IsAt(c.first.x, c.first.y));
        EXPECT_THAT(RectOf(last).ScreenPosition() - kMiddle, IsAt(c.last.x, c.last.y));
    }
}

TEST_F(ToolkitTest, TheFrontmostGraphicTakesThePressAndPassesItUpToItsControl) {
    int front = 0;
    int back = 0;
    SceneObject& overlay = NewCanvas(5);
    SceneObject& frontButton = Box(overlay, {100, 100});
    CountingButton(frontButton, front);
    // Lies outside its parent's rectangle and has no button of its own, so a tap on it must climb
    // to the parent to be counted.
    Box(frontButton, {50, 50}, {200, 0});
    CountingButton(Box(NewCanvas(1), {800, 800}), back);

    TapAt(kMiddle);
    TapAt(kMiddle + Vec2(200, 0));
    EXPECT_EQ(front, 2);
    EXPECT_EQ(back, 0);

    auto& group = overlay.Add<CanvasGroup>();
    group.interactable = false;
    TapAt(kMiddle);
    EXPECT_EQ(front + back, 2) << "deaf, but still a shield";

    // Once the group lets the pointer through, the same tap reaches the canvas with the lower
    // order.
    group.blocksPointer = false;
    TapAt(kMiddle);
    EXPECT_EQ(back, 1);
}

TEST_F(ToolkitTest, AClickNeedsThePressAndTheReleaseOnTheButtonUnlessItFiresOnPress) {
    int clicks = 0;
    Button& button = CountingButton(Box(*canvas, {100, 100}), clicks);
    // First the press is on the button and the release off it, then the other way round. Neither
    // may count.
    Drag(kMiddle, kMiddle + Vec2(300, 0));
    Release();
    Drag(kMiddle + Vec2(300, 0), kMiddle);
    Release();
    EXPECT_EQ(clicks, 0);

    // No Step lies between press and release, so both arrive in the same frame and must still make
    // a click.
    host->Press(kMiddle);
    Release();
    EXPECT_EQ(clicks, 1) << "down and up within one frame";

    button.firesOnPress = true;
    // The canvas goes away while its own press is being handled. The rest of the drag and the
    // release must cope with that and add no further click.
    button.onClick.Subscribe(&button, [&] { canvas->Destroy(); });
    Drag(kMiddle, kMiddle + Vec2(30, 0));
    EXPECT_EQ(clicks, 2);
    Release();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ToolkitTest, GroupsMultiplyAndMasksClipDrawingAndThePointer) {
    canvas->Add<CanvasGroup>().alpha = 0.5f;
    SceneObject& window = Box(*canvas, {200, 200});
    window.Add<RectMask>();
    SceneObject& wide = Box(window, {600, 100});
    auto& inner = wide.Add<CanvasGroup>();
    inner.alpha = 0.5f;

    const UIDrawList list = Collect();
    ASSERT_EQ(list.size(), 2u);
    // The window is drawn first and the wide box second, with 0.5 * 0.5 = 0.25 from the two nested
    // groups.
    EXPECT_FLOAT_EQ(list[1].colors[0].a, 0.25f);
    EXPECT_EQ(list[1].clip, (Rect{kMiddle - 100.0f, kMiddle + 100.0f}));
    // The mask ends 100 pixels from the centre. The wide box reaches 300, so at 110 the mask alone
    // keeps the pointer off it.
    EXPECT_EQ(Canvas::HitTest(kMiddle + Vec2(90, 0)), &wide);
    EXPECT_EQ(Canvas::HitTest(kMiddle + Vec2(110, 0)), nullptr);

    inner.alpha = 0;
    // A fully transparent element adds no quad at all, which leaves the window's.
    EXPECT_EQ(Collect().size(), 1u);
}

TEST_F(ToolkitTest, FilledImagesCoverTheirShare) {
    auto& image = Box(*canvas, {200, 100}).Require<Image>();
    for (const Image::Fill fill : {Image::Fill::Horizontal, Image::Fill::Vertical, Image::Fill::Radial}) {
        for (const float amount : {0.0f, 0.25f, 0.625f, 1.0f}) {
            image.fill = fill;
            image.fillAmount = amount;
            float area = 0;
            for (const UIQuad& quad : Collect()) {
                // Half the cross product of the diagonals is the area of a quad, even if two
                // corners coincide and it is really a triangle. Radial fills need this, as their
                // pieces are not rectangles.
                const Vec2 a = quad.corners[2] - quad.corners[0];
                const Vec2 b = quad.corners[3] - quad.corners[1];
                area += std::abs(a.x * b.y - a.y * b.x) / 2;
            }
            EXPECT_NEAR(area, 200 * 100 * amount, 1);
        }
    }
}

TEST_F(ToolkitTest, FillsGrowFromTheLeftTheBottomAndClockwiseAndCropTheirSprite) {
    auto& image = Box(*canvas, {200, 100}).Require<Image>();
    image.sprite = BorderedSprite();
    // The square sprite is to stretch over the whole 200 by 100 box; otherwise the covered areas
    // below would not hold.
    image.preserveAspect = false;
    image.fillAmount = 0.25f;

    // A quarter of the box, measured from its centre: the left 50 of 200, the bottom 25 of 100, or
    // the upper right quadrant, as the radial fill starts at the top and runs clockwise.
    const struct {
        Image::Fill fill;
        Rect covered;
    } cases[]{{Image::Fill::Horizontal, {{-100, -50}, {-50, 50}}},
              {Image::Fill::Vertical, {{-100, -50}, {100, -25}}},
              {Image::Fill::Radial, {{0, 0}, {100, 50}}}};
    for (const auto& [fill, covered] : cases) {
        image.fill = fill;
        EXPECT_THAT(DrawnBounds().min, IsAt(covered.min.x, covered.min.y));
        EXPECT_THAT(DrawnBounds().max, IsAt(covered.max.x, covered.max.y));
        for (const UIQuad& quad : Collect()) {
            // The uv must match the place in the full box, so that a fill crops the sprite and
            // does not squeeze it. The horizontal fill ends at x = -50, which is -50 / 200 + 0.5 =
            // 0.25.
            const Vec2 share = (quad.corners[2] - kMiddle) / Vec2(200, 100) + 0.5f;
            EXPECT_THAT(quad.uv[2], IsAt(share.x, share.y));
        }
    }
}

TEST_F(ToolkitTest, ASlicedImageStretchesOnlyItsMiddleAndSqueezesItsBordersWhenTooSmall) {
    SceneObject& box = Box(*canvas, {400, 200});
    box.Require<Image>().sprite = BorderedSprite();
    ASSERT_EQ(Collect().size(), 9u);
    // The quads form three rows of three, so index 4 is the middle. It starts 10 and 20 in from
    // the lower left corner at (-200, -100) and ends 30 and 40 in from the upper right.
    UIQuad middle = Collect()[4];
    EXPECT_THAT(middle.corners[0] - kMiddle, IsAt(-190, -80));
    EXPECT_THAT(middle.corners[2] - kMiddle, IsAt(170, 60));
    EXPECT_THAT(middle.uv[0], IsAt(0.1f, 0.2f));
    EXPECT_THAT(middle.uv[2], IsAt(0.7f, 0.6f));
    EXPECT_THAT(DrawnBounds().max, IsAt(200, 100));

    // The side borders need 10 + 30 = 40 but get 20, so they are halved to 5 and 15. They meet at
    // x = -5, and the middle quad remains with no width.
    RectOf(box).sizeDelta.x = 20;
    middle = Collect().at(4);
    EXPECT_THAT(middle.corners[0] - kMiddle, IsAt(-5, -80));
    EXPECT_THAT(middle.corners[2] - kMiddle, IsAt(-5, 60));
}

TEST_F(ToolkitTest, ParticlesOnACanvasFollowTheirElementAndItsGroupAndStayOutOfTheWorld) {
    SceneObject& node = canvas->AddChild("Effect", {100, 200, 0});
    node.Add<UIRect>();
    node.Add<CanvasGroup>().alpha = 0.5f;
    // One particle without speed or spread stays at the centre of its element, so its position and
    // its end after one second can be checked exactly.
    auto& system = node.Add<ParticleSystem>(ParticleSettings{.burst = 1,
                                                             .radius = 0,
                                                             .lifetime = {1, 1},
                                                             .speed = {0, 0},
                                                             .size = {40, 40},
                                                             .look = ParticleSettings::Look::Disc});
    node.Add<UIParticles>();
    system.Play();
    Step();
    EXPECT_FALSE(system.drawnInWorld);
    ASSERT_EQ(Collect().size(), 1u);
    EXPECT_THAT(Collect()[0].halfSize, IsAt(20, 20));
    EXPECT_FLOAT_EQ(Collect()[0].colors[0].a, 0.5f);
    EXPECT_THAT(DrawnBounds().Center(), IsAt(100, 200));

    // The particle is already alive here, so it has to move along with its element.
    RectOf(node).SetAnchoredPosition({-300, 0});
    EXPECT_THAT(DrawnBounds().Center(), IsAt(-300, 0));
    RunFor(1.1);
    EXPECT_TRUE(Collect().empty());
}

TEST_F(ToolkitTest, TextIsLaidOutAgainWhenItChangesAndFindsItsLinks) {
    SceneObject& label = Box(*canvas, {600, 100});
    // Without the box's own quad, the draw list holds one quad for each letter.
    label.Require<Image>().SetEnabled(false);
    auto& text = label.Add<Text>();
    text.text = "AB";
    EXPECT_EQ(Collect().size(), 2u);

    // The line is centred, so the link covers its left half and the plain letters its right.
    text.text = "<link=\"terms\">WWWW</link>WWWW";
    EXPECT_EQ(text.LinkAt(kMiddle - Vec2(70, 0)), "terms");
    EXPECT_EQ(text.LinkAt(kMiddle + Vec2(70, 0)), "");
    // The smaller text no longer reaches 70 pixels from the centre. A hit here would mean that the
    // old layout was still in use.
    text.format.fontSize = 8;
    EXPECT_EQ(text.LinkAt(kMiddle - Vec2(70, 0)), "");
}

TEST_F(ToolkitTest, ScrollingCancelsTheClickCoastsAndSpringsBackFromTheEnds) {
    SceneObject& view = Box(*canvas, {400, 400});
    auto& scroll = view.Add<ScrollView>();
    SceneObject& content = Box(view, {400, 2400});
    scroll.content = RectOf(content);
    scroll.content->anchorMin = scroll.content->anchorMax = scroll.content->pivot = {0, 1};
    int clicks = 0;
    CountingButton(content, clicks);

    Drag(kMiddle, kMiddle + Vec2(0, 100));
    // The content is 2400 - 400 = 2000 longer than the view, so dragging by 100 scrolls 100 / 2000
    // = 0.05.
    EXPECT_NEAR(scroll.NormalizedPosition(), 0.05f, 1e-4f);
    Release();
    RunFor(3);
    // Past 0.1 the content has moved further than the drag took it, so it coasted on after the
    // release.
    EXPECT_GT(scroll.NormalizedPosition(), 0.1f);
    EXPECT_EQ(clicks, 0);

    scroll.SetNormalizedPosition(1);
    Drag(kMiddle, kMiddle + Vec2(0, 150));
    // The position may leave the range while the pointer is down; the spring acts after the
    // release.
    EXPECT_GT(scroll.NormalizedPosition(), 1);
    Release();
    RunFor(1.5);
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition(), 1);

    TapAt(kMiddle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ToolkitTest, SlidersAndTogglesFollowThePointerOnlyWhileUsable) {
    SceneObject& track = Box(*canvas, {400, 50});
    auto& slider = track.Add<Slider>();
    slider.fill = RectOf(Box(track, {0, 0}));
    slider.SetRange(10, 20);
    // The track begins 200 left of the middle, so the tap is at 300 / 400 = 0.75 and the value is
    // 10 + 0.75 * 10 = 17.5.
    TapAt(kMiddle + Vec2(100, 0));
    EXPECT_FLOAT_EQ(slider.Value(), 17.5f);
    EXPECT_FLOAT_EQ(slider.fill->anchorMax.x, 0.75f);
    Drag(kMiddle, kMiddle + Vec2(500, 0));
    Release();
    EXPECT_EQ(slider.Value(), 20);

    auto& toggle = Box(*canvas, {100, 100}, {0, 300}).Add<Toggle>();
    toggle.offMark = Box(toggle.Object(), {10, 10});
    Tap(toggle.Object());
    EXPECT_FALSE(toggle.offMark->IsActiveSelf());

    canvas->Add<CanvasGroup>().interactable = false;
    // On a usable slider this tap would set 15, so an unchanged 20 shows that it was ignored.
    TapAt(kMiddle);
    Tap(toggle.Object());
    EXPECT_EQ(slider.Value(), 20);
    EXPECT_TRUE(toggle.IsOn());
}

TEST_F(ToolkitTest, AFieldTakesWholeCharactersUntilEnterOrAPressElsewhere) {
    auto& field = Box(*canvas, {400, 100}).Add<TextField>();
    field.maxLength = 3;
    std::vector<std::string> edits;
    field.onEndEdit.Subscribe(&field, [&](const std::string& text) { edits.push_back(text); });
    const auto type = [&](const char* text) { host->Send({.kind = HostEvent::Kind::Text, .text = text}); };
    const auto press = [&](Key key) { host->Send({.kind = HostEvent::Kind::KeyDown, .key = key}); };

    type("unheard");
    TapAt(kMiddle);
    // The limit counts characters: `aéß` fits, although it takes five bytes. Backspace then
    // removes both bytes of the last one, and `z` comes after Enter has ended the edit.
    type("aéßcd");
    press(Key::Backspace);
    press(Key::Enter);
    type("z");
    Step();

    field.text.clear();
    field.integersOnly = true;
    TapAt(kMiddle);
    // A minus counts at the start alone and `x` is refused, which leaves `-42`, just within the
    // limit of three.
    type("-4x-2");
    TapAt({10, 10});
    EXPECT_THAT(edits, ElementsAre("aé", "-42"));
}

}  // namespace
}  // namespace hh
