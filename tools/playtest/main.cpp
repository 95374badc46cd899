/*
 * Reads the options, plays one session and turns its ending into the exit status.
 */
#include "playtest/ExitStatus.h"
#include "playtest/Session.h"
#include "playtest/TemporaryFolder.h"

namespace hh::playtest {
namespace {

int Run(Options options) {
    // Declared before the session, so that the folder is deleted only after the game that uses it
    // is gone.
    std::optional<TemporaryFolder> temporary;
    if (options.dataFolder.empty()) options.dataFolder = temporary.emplace().Path();

    const ErrorCounter errors;
    const Session::Ending ending = Session(options, errors).Play();
    // Errors outrank the ending: a player who gave up after an error yields 1, not 3.
    if (ending == Session::Ending::Stuck || errors.Count() > 0) return 1;
    return ending == Session::Ending::GaveUp ? 3 : 0;
}

}  // namespace
}  // namespace hh::playtest

int main(int argc, char** argv) {
    hh::Log::KeepConsoleApart();
    return hh::playtest::ExitStatusOf([&] {
        hh::playtest::Options options;
        if (const std::optional<int> status = hh::playtest::ReadOptions(argc, argv, options)) return *status;
        return hh::playtest::Run(options);
    });
}
