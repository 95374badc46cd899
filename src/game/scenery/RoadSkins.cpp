/*
 * Looks up the selected skin once, on creation, and writes its colour and pattern to
 * `GameManager`.
 */
#include "game/scenery/RoadSkins.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "game/flow/GameManager.h"
#include "game/progress/GameDataManager.h"

namespace hh {

void RoadSkins::OnCreate() {
    const auto chosen =
        std::ranges::find(skins, GameDataManager::Instance().GetCurrentSelectedPlatform(), &RoadSkin::id);
    // `at` throws if the list is empty, so it needs at least one skin.
    const RoadSkin& skin = chosen != skins.end() ? *chosen : skins.at(0);
    GameManager& game = GameManager::Instance();
    game.MainPathDefColor = skin.color;
    game.MainPathMat->texture = skin.pattern;
}

}  // namespace hh
