// Records a skilled player's run as a GIF:
//
//     record_clip tutorial assets/Videos/Tutorial.gif
//     record_clip readme docs/pictures/gameplay.gif
#include <CLI/CLI.hpp>

#include "clip/Gif.h"
#include "content/Content.h"
#include "content/ui/UIKit.h"
#include "engine/Application.h"
#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Templates.h"
#include "engine/storage/Files.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelLoader.h"
#include "game/progress/StageManager.h"
#include "playtest/ExitStatus.h"
#include "playtest/Player.h"
#include "playtest/TemporaryFolder.h"

namespace hh::clip {
namespace {

// One step is 0.02 seconds of the run, however long it takes to compute.
constexpr int kStepsPerSecond = 50;
// In seconds of the game's time, counted from its start-up.
constexpr double kLongestWait = 120;

struct Take {
    int level = 1;
    double from = 0;  // seconds into the run
    double seconds = 0;
    int width = 0;
    // Four steps make 12.5 pictures a second. A step lasts two centiseconds, so each whole number
    // here gives a whole duration in the GIF.
    int stepsPerFrame = 4;
    /// Of the picture's height, from the top.
    float croppedShare = 0;
    bool showsFinger = false;
};

/// 3:4 and without the scores. The game holds all of its frames in memory, so it is short and small.
constexpr Take kTutorial{
    .level = 4, .from = 6.4, .seconds = 4.8, .width = 270, .croppedShare = 0.25f, .showsFinger = true};
/// From the last gate to the landing of the kick, in under 3 MB.
constexpr Take kReadme{.level = 4, .from = 25.5, .seconds = 14, .width = 216, .stepsPerFrame = 5};

/// A hand that follows the pointer from side to side, low enough to leave the character in view.
class Finger : public Component {
public:
    // Set by `BuildFinger` right after the component is added; `OnUpdate` relies on it.
    Ref<Image> hand;

protected:
    void OnUpdate() override {
        hand->SetEnabled(Input::IsPointerHeld());
        // The height is fixed at 11% of the screen, and just the sideways position comes from the
        // pointer.
        const Vec2 position{Input::PointerPosition().x, static_cast<float>(Input::ScreenSize().y) * 0.11f};
        hand->Object().Require<UIRect>().SetScreenPosition(position);
    }
};

void BuildFinger(SceneObject& root) {
    root.Add<Canvas>(content::SortOrder::kToast);
    root.Add<Finger>().hand = content::AddIcon(root, "Hand", content::Centered(Vec2(240)));
}

// Rows are stored from the top, so cropping means erasing the front of the pixels. A picture of
// 270 x 480 with a share of 0.25 loses 120 rows and becomes 270 x 360; a share of 0 changes
// nothing.
Bitmap CropTop(Bitmap bitmap, float share) {
    const int rows = RoundToInt(static_cast<float>(bitmap.size.y) * share);
    bitmap.pixels.erase(bitmap.pixels.begin(), bitmap.pixels.begin() + std::ptrdiff_t{rows} * bitmap.size.x * 4);
    bitmap.size.y -= rows;
    return bitmap;
}

std::vector<Bitmap> Record(const Take& take) {
    // Declared before the application, so the folder outlives everything that may still write to
    // it.
    const playtest::TemporaryFolder dataFolder;
    const playtest::Options options{
        .publisher = {.adsFill = false},
        .host = {.size = {take.width, take.width * 16 / 9}, .framesPerSecond = kStepsPerSecond}};
    HeadlessHost host(options.host);
    Application app(host, {.dataFolder = dataFolder.Path(), .development = false});
    const auto player = playtest::Player::Make(options, host);

    const Owner director;
    double now = 0;
    // Stands for "not started yet". The loop then cannot reach the clip's end, and no picture is
    // taken before the check on the waiting time ends the wait.
    double start = kLongestWait;
    // Both subscriptions have to be in place before `StartGame`, or the first load could pass
    // without the level being chosen.
    LevelLoader::beforeLevelLoad.Subscribe(
        &director, [&](const std::string&) { StageManager::Instance().OnCheatLevelChange(take.level); });
    GameManager::onGameStart.Subscribe(&director, [&] {
        // A later start of a game has a later `now`, so the minimum holds on to the first run.
        start = std::min(start, now + take.from);
        if (take.showsFinger) Templates::Build("Finger", BuildFinger);
    });
    content::StartGame(options.publisher);

    std::vector<Bitmap> frames;
    // The time is computed from the step number instead of adding 0.02 again and again, which
    // would pile up rounding errors.
    for (int step = 0; now < start + take.seconds; now = static_cast<double>(++step) / kStepsPerSecond) {
        if (app.IsFinished() || now >= kLongestWait) throw FatalError("The run did not get as far as the clip's end");
        // Pictures fall on multiples of `stepsPerFrame`, so the first may come a few steps after
        // `start`. A take of 4.8 seconds has 240 steps and, at every fourth, about 60 pictures.
        const bool isFrame = now >= start && step % take.stepsPerFrame == 0;
        // The player sees what the previous frame left behind and acts before the next one runs.
        player->Act(playtest::Screen::Look(), now);
        // Steps that are not kept run without drawing, which saves time. This must be set before
        // `RunFrame`, as the pixels are read right after it.
        host.SetDrawing(isFrame);
        app.RunFrame();
        if (isFrame) frames.push_back(CropTop(app.GetRenderer()->ReadPixels(), take.croppedShare));
    }
    return frames;
}

int Run(int argc, char** argv) {
    std::string kind;
    std::string file;
    // Left empty unless the option is given, so that the chosen clip's own value stays in force.
    std::optional<int> level;
    std::optional<double> from;
    std::optional<double> seconds;
    CLI::App cli("Records a run of Hue Haul as a GIF.");
    cli.add_option("kind", kind, "Which clip")->required()->check(CLI::IsMember({"tutorial", "readme"}));
    cli.add_option("file", file, "The GIF to write")->required();
    cli.add_option("--level", level, "Another level than the clip's own")->check(CLI::PositiveNumber);
    cli.add_option("--from", from, "Another start, in seconds into the run")->check(CLI::Range(0.0, 60.0));
    cli.add_option("--seconds", seconds, "Another length")->check(CLI::Range(0.5, 40.0));
    // Returns from `Run` by itself when help is asked for or an argument is wrong.
    CLI11_PARSE(cli, argc, argv);

    Take take = kind == "tutorial" ? kTutorial : kReadme;
    take.level = level.value_or(take.level);
    take.from = from.value_or(take.from);
    take.seconds = seconds.value_or(take.seconds);
    // The duration is in hundredths of a second: 100 * 4 / 50 = 8 for the tutorial, 10 for the
    // readme.
    return Files::Replace(std::filesystem::absolute(file),
                          EncodeGif(Record(take), 100 * take.stepsPerFrame / kStepsPerSecond))
               ? 0
               : 1;
}

}  // namespace
}  // namespace hh::clip

int main(int argc, char** argv) {
    return hh::playtest::ExitStatusOf([&] { return hh::clip::Run(argc, argv); });
}
