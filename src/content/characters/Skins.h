#pragma once

#include <vector>

namespace hh {
struct Sprite;
}

namespace hh::content {

class Library;

/// Every character's model, as "Character_1", "Character_2" and so on.
void RegisterSkins(Library& library);

/// A picture of each character, named as its model is.
void AddCharacterIcons(std::vector<Sprite>& sprites);

}  // namespace hh::content
