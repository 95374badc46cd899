/*
 * Keeps the clock that the rest of the engine reads. `Advance` clamps the real time first and then
 * scales or freezes it into game time. Both totals add up these clamped steps, so they can fall
 * behind a wall clock.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/AppScoped.h"

namespace hh::Time {
namespace {

struct Clock {
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    std::int64_t frame = 0;
    float scale = 1;
    bool frozen = false;
};

AppScoped<Clock> g_Clock;

}  // namespace

float Delta() { return g_Clock->delta; }
float UnscaledDelta() { return g_Clock->unscaledDelta; }
double Now() { return g_Clock->now; }
double UnscaledNow() { return g_Clock->unscaledNow; }
std::int64_t FrameCount() { return g_Clock->frame; }
float Scale() { return g_Clock->scale; }
void SetScale(float scale) { g_Clock->scale = std::max(0.0f, scale); }
void SetFrozen(bool frozen) { g_Clock->frozen = frozen; }
bool IsFrozen() { return g_Clock->frozen; }

void Advance(double realSeconds) {
    Clock& clock = *g_Clock;
    // A frame of 0.5 s counts as 0.1 and a negative one as 0; at scale 0.5 the former moves game
    // time by 0.05.
    clock.unscaledDelta = std::clamp(static_cast<float>(realSeconds), 0.0f, kMaxDelta);
    clock.delta = clock.frozen ? 0 : clock.unscaledDelta * clock.scale;
    clock.unscaledNow += clock.unscaledDelta;
    clock.now += clock.delta;
    ++clock.frame;
}

}  // namespace hh::Time
