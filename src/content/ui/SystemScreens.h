#pragma once

namespace hh::content {

class Library;

/// The loading overlays, the toasts and the generic pop-ups.
void RegisterSystemScreens(Library& library);

}  // namespace hh::content
