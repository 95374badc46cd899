/*
 * Looks icons up by exact name, with a fallback for unknown ones.
 */
#include "game/feedback/SpritesManager.h"

namespace hh {
namespace {

constexpr std::string_view kEmptyIcon = "EmptyIcon";

}  // namespace

Sprite SpritesManager::GetUIIconFor(std::string_view name) const {
    const auto found = std::ranges::find(allSprites, name, &Sprite::name);
    if (found != allSprites.end()) return *found;
    // The test ends the recursion: `GetEmptySprite` comes back here with this name.
    return name == kEmptyIcon ? Sprite{} : GetEmptySprite();
}

Sprite SpritesManager::GetEmptySprite() const { return GetUIIconFor(kEmptyIcon); }

}  // namespace hh
