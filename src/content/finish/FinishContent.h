#pragma once

namespace hh::content {

class Library;

/// The finish platform, the multiplier tiles and the end zones.
void RegisterFinish(Library& library);

}  // namespace hh::content
