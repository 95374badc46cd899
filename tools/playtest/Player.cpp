#include "playtest/Player.h"

#include "playtest/Monkey.h"
#include "playtest/Person.h"

namespace hh::playtest {

std::unique_ptr<Player> Player::Make(const Options& options, HeadlessHost& host) {
    if (options.player == PlayerKind::Monkey) return std::make_unique<Monkey>(host, options.host.seed);

    Habits habits{.consents = options.consent};
    if (options.player == PlayerKind::Casual) {
        habits.reactionSeconds = 0.25f;
        habits.wrongLaneChance = 0.1f;
        habits.tapsPerSecond = 4;
        habits.watchesVideos = true;
    } else if (options.player == PlayerKind::Idle) {
        habits.plays = false;
    }
    // Stays on each screen long enough for it to settle and be photographed.
    if (!options.shotsFolder.empty()) habits.readingSeconds = 1.3f;
    return std::make_unique<Person>(host, habits, options.host.seed);
}

}  // namespace hh::playtest
