#pragma once

namespace hh::content {

class Library;

/// The finish platform, the multiplier tiles, the walls and the end zones.
void RegisterFinish(Library& library);

}  // namespace hh::content
