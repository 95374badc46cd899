/*
 * Chooses the part at each enabling, so the boss flag must be set before.
 */
#include "game/track/BossLevelVariant.h"

#include "engine/scene/SceneObject.h"
#include "game/base/CurrentGame.h"

namespace hh {

void BossLevelVariant::OnEnable() {
    ordinaryPart->SetActive(!CurrentGame->isBossLevel);
    bossPart->SetActive(CurrentGame->isBossLevel);
}

}  // namespace hh
