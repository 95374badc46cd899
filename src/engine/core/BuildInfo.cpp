/*
 * Exposes the build's version text and development switch, both macros.
 */
#include "engine/core/BuildInfo.h"

namespace hh::BuildInfo {

std::string_view Version() { return HUEHAUL_VERSION; }

bool IsDevelopment() { return HUEHAUL_DEVELOPMENT != 0; }

}  // namespace hh::BuildInfo
