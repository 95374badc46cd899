/*
 * Turns random numbers into pointer, pause and resume events. Each call of Act uses up one entry
 * of the script, sending at most one event, and asks PlanGesture for a new gesture once the script
 * has run out.
 */
#include "playtest/Monkey.h"

namespace hh::playtest {

void Monkey::Act(const Screen& screen, double /*now*/) {
    if (m_Script.empty()) PlanGesture(screen);
    // PlanGesture sends at least one event on every branch, so there is a last entry here.
    if (m_Script.back()) m_Host.Send(*m_Script.back());
    m_Script.pop_back();
}

void Monkey::PlanGesture(const Screen& screen) {
    using enum HostEvent::Kind;
    const auto wait = [this](int longest) {
        // The new entries are empty: frames on which nothing is sent. So wait(3) adds none to
        // three of them.
        m_Script.resize(m_Script.size() + static_cast<std::size_t>(m_Random.Range(0, longest + 1)));
    };
    const auto send = [this](HostEvent::Kind kind, const Vec2& position = {}) {
        m_Script.emplace_back(HostEvent{kind, position});
    };

    // Half of the time at a control, or small buttons would hardly ever be hit.
    const bool aimed = !screen.controls.empty() && m_Random.Value() < 0.5f;
    const Vec2 from =
        aimed ? screen.controls[static_cast<std::size_t>(m_Random.Range(0, static_cast<int>(screen.controls.size())))]
                    .position
              : Anywhere();

    // Of 100 rolls, 2 pause, 33 drag, 25 tap twice and 40 tap once.
    const int roll = m_Random.Range(0, 100);
    if (roll < 2) {
        send(Pause);
        wait(60);
        send(Resume);
    } else if (roll < 35) {
        const Vec2 to = Anywhere();
        const int frames = m_Random.Range(2, 30);
        send(PointerDown, from);
        for (int i = 1; i <= frames; ++i)
            send(PointerMove, Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        send(PointerUp, to);
    } else {
        for (int taps = roll < 60 ? 2 : 1; taps > 0; --taps) {
            send(PointerDown, from);
            wait(3);
            send(PointerUp, from);
            wait(3);
        }
    }
    wait(20);
    std::ranges::reverse(m_Script);
}

Vec2 Monkey::Anywhere() { return Vec2{m_Random.Value(), m_Random.Value()} * Vec2(m_Host.ScreenSize()); }

}  // namespace hh::playtest
