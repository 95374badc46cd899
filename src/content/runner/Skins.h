#pragma once

namespace hh::content {

class Library;

/// Every character's model, as "Character_1", "Character_2" and so on.
void RegisterSkins(Library& library);

}  // namespace hh::content
