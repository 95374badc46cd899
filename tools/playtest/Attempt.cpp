/*
 * Collects what one attempt at a level costs and how it ends, and prints it as one JSON object.
 * `CountFrame` is meant to follow each frame and files its times by phase, `Conclude` takes a
 * snapshot of the game's state at the end, and `ToJson` boils the collected times down to
 * percentiles. `Conclude` has to come before `ToJson`, which prints the outcome and the snapshot.
 */
#include "playtest/Attempt.h"

#include <fstream>

#include <fmt/format.h>
#include <unistd.h>

#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "game/base/CurrentGame.h"
#include "game/progress/IncrementalManager.h"

namespace hh::playtest {
namespace {

// Takes a copy because `nth_element` reorders it. The position is rounded down, so the median of
// four values is the second smallest; an empty list gives 0.
double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, at);
    return *at;
}

int ResidentMegabytes() {
    long pages = 0;
    long resident = 0;
    // The file starts with the total and the resident size, both in pages. If it cannot be read,
    // the result is 0.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    // The product comes before the shift: 51200 pages of 4096 bytes are 200 megabytes.
    return static_cast<int>(resident * ::sysconf(_SC_PAGESIZE) >> 20);
}

std::string_view NameOf(Attempt::Outcome outcome) {
    if (outcome == Attempt::Outcome::Won) return "won";
    return outcome == Attempt::Outcome::Lost ? "lost" : "stuck";
}

}  // namespace

// `counts` decides just whether the frame may raise `frameMsMax`; the lists below are filled
// either way.
void Attempt::CountFrame(const Application& app, Phase phase, bool measuresDrawing, bool counts) {
    const Application::FrameCost& cost = app.LastFrameCost();
    ++frames;
    if (counts) frameMsMax = std::max(frameMsMax, cost.update + (measuresDrawing ? cost.draw : 0));
    // A frame that loads a scene is kept out of the update times, where its length would distort
    // the percentiles. A later load overwrites an earlier one.
    if (cost.loadedScene) {
        loadMs = cost.update;
    } else {
        updateMs.push_back(cost.update);
        if (phase == Phase::Run) runUpdateMs.push_back(cost.update);
        if (phase == Phase::Kick) kickUpdateMs.push_back(cost.update);
    }
    if (!measuresDrawing || !app.GetRenderer()) return;
    drawMs.push_back(cost.draw);
    drawCallsMax = std::max(drawCallsMax, app.GetRenderer()->LastStats().drawCalls);
}

void Attempt::Conclude(Outcome how) {
    outcome = how;
    objects = Scenes::ObjectCount();
    rssMegabytes = ResidentMegabytes();
    platform = CurrentGame->currPlatformNumber;
    // Starts afresh, so that concluding twice does not list the upgrades twice.
    upgrades.clear();
    if (level == 0) return;  // start-up never finished
    // This order fixes what each position in the "upgrades" array means.
    for (const auto type : {UpgradeType::KickForce, UpgradeType::MaxScore, UpgradeType::Offline, UpgradeType::Speed}) {
        upgrades.push_back(IncrementalManager::Instance().GetCurrUpgradeLevelFor(type));
    }
}

// The coins and errors are not tracked by the attempt, so the caller passes them in.
std::string Attempt::ToJson(std::int64_t coins, int errors) const {
    return fmt::format(
        R"({{"level": {}, "kind": "{}", "outcome": "{}", "score": {}, "multiplier": {:.1f}, "stack": {}, "coins": {}, )"
        R"("run_seconds": {:.1f}, "frames": {}, "errors": {}, "objects": {}, "rss_mb": {}, "load_ms": {:.1f}, )"
        R"("update_ms_p50": {:.2f}, "update_ms_p99": {:.2f}, "draw_ms_p50": {:.1f}, "draw_ms_p99": {:.1f}, )"
        R"("draw_calls_max": {}, "run_update_ms_p99": {:.2f}, "kick_update_ms_p99": {:.2f}, "wrong_hits": {}, )"
        R"("continues": {}, "platform": {}, "upgrades": [{}], "frame_ms_max": {:.1f}}})",
        level, kind, NameOf(outcome), score, multiplier, stack, coins, runSeconds, frames, errors, objects,
        rssMegabytes, loadMs, Percentile(updateMs, 0.5), Percentile(updateMs, 0.99), Percentile(drawMs, 0.5),
        Percentile(drawMs, 0.99), drawCallsMax, Percentile(runUpdateMs, 0.99), Percentile(kickUpdateMs, 0.99),
        wrongHits, continues, platform, fmt::join(upgrades, ", "), frameMsMax);
}

}  // namespace hh::playtest
