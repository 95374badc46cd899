/*
 * Declares the command line with CLI11 and parses it into the caller's `Options`, one callback for
 * each option. A field whose option is not given keeps the value it came in with. Parsing ends
 * with no status to carry on, the library's own status after help or version, or 2 after a
 * mistake.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include "engine/core/BuildInfo.h"
#include "engine/core/Log.h"
#include "engine/platform/ScreenSize.h"

namespace hh {

std::optional<int> ReadOptions(int argc, char** argv, Options& options) {
    CLI::App cli("Hue Haul: stack the blocks of your colour, then kick the stack as far as it will go.", "huehaul");
    cli.set_version_flag("--version", fmt::format("Hue Haul {}", BuildInfo::Version()));
    const auto option = [&](const char* name, const char* value, const char* help,
                            const std::function<void(const std::string&)>& take) {
        return cli.add_option_function<std::string>(name, take, help)->option_text(value);
    };
    option("--data-dir", "DIR", "Where progress is stored (default: the user's data folder)",
           [&](const std::string& folder) { options.dataFolder = folder; });
    option("--size", "WxH", "The window's size (default: 540x960, shrunk to fit the display)",
           [&](const std::string& text) {
               // `ValidationError` is a `ParseError`, so a size that doesn't parse ends in the
               // last handler below, with status 2.
               const auto size = ParseScreenSize(text);
               if (!size) throw CLI::ValidationError("--size", std::string(kScreenSizeRule));
               options.size = *size;
           });
    option("--cohort", "NAME", "The player's cohort, which switches features on (default: none)",
           [&](const std::string& name) { options.publisher.cohort = name; });
    // The check runs before the callback, so a misspelt mode is reported instead of counting as
    // "none".
    option("--ads", "fill|none", "Whether the placeholder ads load (default: fill)", [&](const std::string& mode) {
        options.publisher.adsFill = mode == "fill";
    })->check(CLI::IsMember({"fill", "none"}));

    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // `Success` derives from `ParseError` and has to be caught first, or asking for help would
        // be logged as an error.
        return cli.exit(request);
    } catch (const CLI::ParseError& error) {
        Log::Error("{} (see --help)", error.what());
        return 2;
    }
    return std::nullopt;
}

}  // namespace hh
