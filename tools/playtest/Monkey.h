#pragma once

#include "engine/core/Random.h"
#include "playtest/Player.h"

namespace hh::playtest {

/// Taps, double-taps and drags anywhere at any time, and sends the application to the background and back.
class Monkey final : public Player {
public:
    Monkey(HeadlessHost& host, std::uint64_t seed) : m_Host(host), m_Random(seed) {}

    void Act(const Screen& screen, double now) override;

private:
    void PlanGesture(const Screen& screen);
    Vec2 Anywhere();

    HeadlessHost& m_Host;
    Random m_Random;
    std::vector<std::optional<HostEvent>> m_Script;  // one entry for each frame, the next one last
};

}  // namespace hh::playtest
