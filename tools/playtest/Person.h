#pragma once

#include <deque>

#include "engine/core/Random.h"
#include "playtest/Player.h"

namespace hh {
class PlayerController;
}

namespace hh::playtest {

/// The defaults are a skilled player's.
struct Habits {
    /// Off: starts each run and then only watches.
    bool plays = true;
    bool consents = true;
    bool watchesVideos = false;
    float reactionSeconds = 0;
    float wrongLaneChance = 0;  // for each platform
    float tapsPerSecond = 9;
    float readingSeconds = 0.3f;  // before pressing a button
    int upgradesPerVisit = 5;     // to the menu, however rich
};

/// Plays the game as it is meant to be played.
class Person final : public Player {
public:
    Person(HeadlessHost& host, const Habits& habits, std::uint64_t seed)
        : m_Host(host), m_Habits(habits), m_Random(seed) {}

    void Act(const Screen& screen, double now) override;

private:
    struct Intention {
        double due = 0;
        float offset = 0;
    };

    const Screen::Control* ChooseControl(const Screen& screen) const;
    void Plan(const PlayerController& character, double now);
    void Steer(const PlayerController& character, double now);
    void Press(const Vec2& position);
    void Lift();

    HeadlessHost& m_Host;
    Habits m_Habits;
    Random m_Random;
    std::optional<Vec2> m_Finger;  // while it is down
    Ref<SceneObject> m_Reading;    // the control that is about to be pressed
    double m_ReadingSince = 0;
    double m_NextTap = 0;
    int m_UpgradesBought = 0;  // since the last run

    std::deque<Intention> m_Intentions;
    double m_NextPlan = 0;
    float m_WantedOffset = 0;
    int m_Platform = 0;
    bool m_Confused = false;
};

}  // namespace hh::playtest
