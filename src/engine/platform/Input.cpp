/*
 * Keeps one frame's events and the pointer state that follows from them. `BeginFrame` replaces the
 * events and replays them in order, and the queries read the result until the next call, which
 * also ends the life of a span from `Events`.
 */
#include "engine/platform/Input.h"

#include "engine/core/AppScoped.h"

namespace hh::Input {
namespace {

struct State {
    std::vector<HostEvent> events;
    Int2 screenSize;
    Vec2 pointer;
    bool held = false;
};

AppScoped<State> g_State;

bool Happened(HostEvent::Kind kind) {
    return std::ranges::find(g_State->events, kind, &HostEvent::kind) != g_State->events.end();
}

}  // namespace

Vec2 PointerPosition() { return g_State->pointer; }
bool IsPointerHeld() { return g_State->held; }
bool WasPointerPressed() { return Happened(HostEvent::Kind::PointerDown); }
bool WasPointerReleased() { return Happened(HostEvent::Kind::PointerUp); }

bool WasKeyPressed(Key key) {
    return std::ranges::any_of(g_State->events, [key](const HostEvent& event) {
        return event.kind == HostEvent::Kind::KeyDown && event.key == key;
    });
}

std::span<const HostEvent> Events() { return g_State->events; }
Int2 ScreenSize() { return g_State->screenSize; }

void BeginFrame(std::vector<HostEvent> events, Int2 screenSize) {
    using enum HostEvent::Kind;
    State& state = *g_State;
    state.events = std::move(events);
    state.screenSize = screenSize;
    for (const HostEvent& event : state.events) {
        // The last event decides. A press and release within one frame leave `held` false, though
        // `WasPointerPressed` and `WasPointerReleased` both report true.
        if (event.kind == PointerDown || event.kind == PointerUp) state.held = event.kind == PointerDown;
        // Other kinds of event carry no position of their own, and would throw the pointer into
        // the corner.
        if (event.kind == PointerDown || event.kind == PointerUp || event.kind == PointerMove)
            state.pointer = event.position;
    }
}

}  // namespace hh::Input
