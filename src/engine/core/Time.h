#pragma once

#include <cstdint>

/// The frame's clock, in seconds. "Scaled" time is game time: it follows the time scale.
namespace hh::Time {

inline constexpr float kPhysicsStep = 0.02f;
/// A longer frame counts as this long, which also caps the physics' catching up.
inline constexpr float kMaxDelta = 0.1f;

float Delta();
float UnscaledDelta();
/// Since the application started, as of the start of this frame.
double Now();
double UnscaledNow();
std::int64_t FrameCount();

float Scale();
/// Takes effect from the next frame. Negative values count as 0.
void SetScale(float scale);

/// While frozen, game time stands still whatever the scale. For what covers the game without knowing it, like an ad.
void SetFrozen(bool frozen);
bool IsFrozen();

/// Begins a frame. For the application.
void Advance(double realSeconds);

}  // namespace hh::Time
