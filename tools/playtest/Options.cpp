/*
 * Turns the command line into an Options, with CLI11 doing the parsing. Numbers, folders and flags
 * are bound to their fields and written during the parse, while the choices given as words and the
 * screen size go through local strings and are converted once the parse has succeeded. The result
 * tells the caller whether to go on: no value means that the options are complete, and a number is
 * the status to end with.
 */
#include "playtest/Options.h"

#include <cmath>

#include <CLI/CLI.hpp>

#include "engine/core/Log.h"
#include "engine/platform/ScreenSize.h"

namespace hh::playtest {

// Some fields may already have changed when a status comes back, so the options are to be used
// only after an empty result.
std::optional<int> ReadOptions(int argc, char** argv, Options& options) {
    const std::map<std::string, PlayerKind> players{{"skilled", PlayerKind::Skilled},
                                                    {"casual", PlayerKind::Casual},
                                                    {"idle", PlayerKind::Idle},
                                                    {"monkey", PlayerKind::Monkey}};
    const CLI::Range positive(1, std::numeric_limits<int>::max());
    const CLI::Validator someTime(
        [](const std::string& text) {
            // CLI11 takes an empty string as a pass and anything else as the error text. So 0.5
            // passes, while 0, -1 and infinity are refused.
            double seconds = 0;
            const bool isNumber = CLI::detail::lexical_cast(text, seconds);
            return isNumber && std::isfinite(seconds) && seconds > 0 ? std::string() : "not a finite time above 0";
        },
        "POSITIVE");
    // These hold the defaults, which stay as they are when an option is left out.
    std::string player = "skilled";
    std::string ads = "fill";
    std::string consent = "yes";
    std::string size = "540x960";

    CLI::App cli("Plays Hue Haul without a window, and prints one line of JSON for each attempt at a level.",
                 "playtest");
    cli.footer(
        "Each line holds the attempt's level, kind, outcome, score, multiplier, stack (pieces kicked), coins, "
        "run_seconds, frames, errors, objects, rss_mb, load_ms (the frame that built the level), update_ms_p50 and "
        "_p99 (the other frames, without drawing), draw_ms_p50 and _p99 and draw_calls_max (with --render), "
        "run_update_ms_p99, kick_update_ms_p99, wrong_hits, continues, platform, upgrades, and frame_ms_max: the "
        "longest frame after the menu's first tap, update and, with --render, drawing included.");
    cli.add_option("--data-dir", options.dataFolder, "The data folder (default: a fresh temporary one)");
    cli.add_option("--level", options.level, "Begin at this level (default: the saved one)")->check(positive);
    cli.add_option("--levels", options.levels, "Stop after this many levels are won (default: 1)")->check(positive);
    cli.add_option("--attempts", options.attempts, "Give up after this many attempts at one level (default: 5)")
        ->check(positive);
    cli.add_option("--seconds", options.seconds, "Stop after this much unscaled game time")->check(someTime);
    cli.add_option("--cohort", options.publisher.cohort, "The player's cohort (default: none)");
    cli.add_option("--player", player, "Who plays (default: skilled)")->check(CLI::IsMember(players));
    cli.add_option("--ads", ads, "Whether ads load (default: fill)")->check(CLI::IsMember({"fill", "none"}));
    cli.add_option("--consent", consent, "The answer to the consent dialog (default: yes)")
        ->check(CLI::IsMember({"yes", "no"}));
    cli.add_option("--seed", options.host.seed, "Seeds the player and the clock-seeded generator (default: 1)");
    cli.add_option("--fps", options.host.framesPerSecond, "The stepped clock's rate (default: 60)")
        ->check(CLI::Range(10, 1000));
    cli.add_option("--size", size, "The screen (default: 540x960)");
    cli.add_option("--locale", options.host.locale, "The device's language, such as de (default: en)");
    cli.add_flag("--development", options.development, "Play as a development build");
    cli.add_flag("--render", options.render, "Draw every frame, and wait for the driver to finish it");
    cli.add_option("--shots", options.shotsFolder, "Save a PNG there of each screen, and of a run every 2 seconds");

    try {
        cli.parse(argc, argv);
        const auto screen = ParseScreenSize(size);
        // Thrown inside the try, so that a bad size ends like any other mistake: one logged line
        // and status 2.
        if (!screen) throw CLI::ValidationError("--size", std::string(kScreenSizeRule));
        options.host.size = *screen;
    } catch (const CLI::Success& request) {
        // A request for help arrives as an exception too. Success derives from ParseError, so this
        // handler has to come first, or help would end with status 2.
        return cli.exit(request);
    } catch (const CLI::ParseError& error) {
        Log::Error("{} (see --help)", error.what());
        return 2;
    }
    // The parse lets only the map's keys through, and the default is one of them, so this lookup
    // always finds its entry.
    options.player = players.at(player);
    options.publisher.adsFill = ads == "fill";
    options.consent = consent == "yes";
    // Pictures are smoothed; measured frames are drawn as the window draws them on a software renderer.
    options.host.multisampling = !options.shotsFolder.empty();
    return std::nullopt;
}

}  // namespace hh::playtest
