#pragma once

#include <string>

#include "engine/platform/Host.h"

namespace hh::sdk {

/// Such as "2026-06-01T12:00:00.000Z".
std::string IsoDate(WallTime time);
/// Safe from any thread.
std::string IsoDateNow();

}  // namespace hh::sdk
