#pragma once

#include <span>

#include "engine/platform/Host.h"

/// The one pointer, which touch and mouse both drive, as it stands this frame. It reports presses on the UI too.
namespace hh::Input {

/// Pixels from the screen's bottom left.
Vec2 PointerPosition();
bool IsPointerHeld();
bool WasPointerPressed();
bool WasPointerReleased();
bool WasKeyPressed(Key key);
/// This frame's events, in order.
std::span<const HostEvent> Events();

Int2 ScreenSize();

/// For the application.
void BeginFrame(std::vector<HostEvent> events, Int2 screenSize);

}  // namespace hh::Input
