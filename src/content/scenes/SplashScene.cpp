/*
 * Builds the splash scene: the persistent root with its managers first, then the frame rate object
 * and the screen with its logo, loading bar and a stack of blocks that slide in. The two
 * components on the screen are given references to the widgets they drive.
 */
#include "content/scenes/GameScenes.h"
#include "content/ui/Branding.h"
#include "engine/scene/Templates.h"
#include "game/flow/UISplashScreen.h"
#include "game/flow/UISplashScreenStacker.h"

namespace hh::content {
namespace {

constexpr Vec2 kBlockSize{440, 76};
/// How far off centre each block lies, bottom first.
constexpr float kBlockShifts[] = {0, 14, -12, 10, 30, 6, -18, 4};

void AddStack(SceneObject& screen, const Vec2& foot) {
    SceneObject& stack = AddNode(screen, "Stack", Centered({}, foot));
    AddRays(stack, Centered(Vec2(1400), {0, 320}), kWhite.WithAlpha(0.35f));
    SceneObject& road = AddCard(stack, "Road", Centered({720, 110}, {0, -48}), Color::Hex(0x39466B));
    SceneObject& markings = AddRow(road, "Markings", Stretch(), 48);
    for (int i = 0; i < 5; ++i) AddPanel(markings, "Dash", Centered({84, 14}), Theme::kPaper, kRound);

    auto& stacker = stack.Add<UISplashScreenStacker>();
    stacker.BottomColor = Color::Hex(0xE81F8F);
    stacker.TopColor = Color::Hex(0xFFF23E);
    // Blocks are placed by their centres, so the first is half a block up. Each next one rises by
    // 73, three less than a block's height, so that they overlap slightly: 38, 111, 184 and so on.
    float height = kBlockSize.y / 2;
    for (const float shift : kBlockShifts) {
        Image& block = AddStackBlock(stack, Centered(kBlockSize, {shift, height}), kWhite);
        UIComponentEnterAnimator& slide = Appear(block.Object(), UIComponentEnterAnimator::AnimType::FadeInFromLeft);
        slide.fadeMoveValues.x = 420;
        slide.easeType = Ease::OutBack;
        // Both lists grow together, so one index means the same block in each. The blocks start
        // white; the two end colours are given to the stacker above.
        stacker.stackImages.emplace_back(block);
        stacker.stackAnims.emplace_back(slide);
        height += kBlockSize.y - 3;
    }
}

void BuildSplashScreen(SceneObject& screen) {
    screen.Add<Canvas>();
    AddSkyBackdrop(screen);
    AddStack(screen, {0, -460});
    PopIn(AddLogo(screen));

    Slider& bar = AddProgressBar(screen, "LoadingBar", At(Anchor::kBottom, {0, 260}, {760, 60}));
    screen.Add<UISplashScreen>().LoadingBarSlider = bar;
}

}  // namespace

void BuildSplashScene(SceneObject& scene) {
    // Uses the same path constant that BuildMainScene gives to its loader.
    Templates::Instantiate(kPersistentRootPath, &scene);
    scene.AddChild("FrameRate").Add<FrameRate>();
    BuildSplashScreen(scene.AddChild("SplashScreen"));
}

}  // namespace hh::content
