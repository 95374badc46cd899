#pragma once

#include "publisher/Corvane.h"

namespace hh::content {

/// Registers every template and scene with the application, starts the publisher's services and asks for the boot
/// scene. The program, the tools and the tests all start the game through here.
void StartGame(const PublisherOptions& publisher);

}  // namespace hh::content
