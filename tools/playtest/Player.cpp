/*
 * Builds the player that the options ask for: a Monkey, a Person with habits to suit the chosen
 * kind, or, when pictures are wanted, a Sightseer around such a Person. The Sightseer hands each
 * frame on to its Person, except while it waits at a door, presses it or lets go.
 */
#include "playtest/Player.h"

#include <utility>

#include "playtest/Monkey.h"
#include "playtest/Person.h"

namespace hh::playtest {
namespace {

/// Long enough for a screen to settle and be photographed.
constexpr float kPosingSeconds = 1.3f;

/// A person who, after the first win, also looks into the screens that playing never leads to.
class Sightseer final : public Player {
public:
    Sightseer(HeadlessHost& host, const Habits& habits, std::uint64_t seed)
        : m_Host(host), m_Person(host, habits, seed) {}

    void Act(const Screen& screen, double now) override {
        // Lets go before the Person acts again, since the Person keeps track only of its own
        // finger.
        if (std::exchange(m_Pressing, false)) return m_Host.Release();
        m_HasWon = m_HasWon || screen.Shows("UI_LevelComplete");
        const Screen::Control* door = m_HasWon && !m_Doors.empty() ? screen.Find(m_Doors.front()) : nullptr;
        if (!door) {
            // Moves along with every frame that has no door to open, so the wait is counted from
            // when the door appears.
            m_ReadingSince = now;
            return m_Person.Act(screen, now);
        }
        if (now - m_ReadingSince < kPosingSeconds) return;
        m_Host.Press(door->position);
        m_Pressing = true;
        m_ReadingSince = now;
        // Removed once pressed, so each door is opened once and the next one gets its turn.
        m_Doors.pop_front();
    }

private:
    HeadlessHost& m_Host;
    Person m_Person;
    std::deque<std::string_view> m_Doors{"ShopButton", "SkinsButton"};
    double m_ReadingSince = 0;
    bool m_HasWon = false;
    bool m_Pressing = false;
};

}  // namespace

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
    if (options.shotsFolder.empty()) return std::make_unique<Person>(host, habits, options.host.seed);
    // A picture is due 1 second after the title changes, so reading for 1.3 seconds leaves time
    // for it before a button is pressed.
    habits.readingSeconds = kPosingSeconds;
    return std::make_unique<Sightseer>(host, habits, options.host.seed);
}

}  // namespace hh::playtest
