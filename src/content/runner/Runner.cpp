#include "content/runner/Runner.h"

#include "content/Library.h"
#include "content/characters/Skins.h"
#include "content/runner/RunnerTemplates.h"
#include "engine/physics/Physics.h"

namespace hh::content {

void RegisterRunner(Library& library) {
    // Only the scoop's trigger touches blocks, and a falling character drops past the road and its own scoop.
    Physics::SetLayersMeet(Layers::kPlayer, Layers::kBlock, false);
    Physics::SetLayersMeet(Layers::kPlayer, Layers::kGround, false);
    Physics::SetLayersMeet(Layers::kPlayer, Layers::kPlayer, false);
    StyleRunnerMaterials();

    library.AddPooled(GameTags::Player, "Player", BuildPlayer);
    library.AddPooled(Tags::kColorBlock, "ColorBlock", BuildColorBlock, {.minCount = 200});
    library.AddPooled(GameTags::Misc, "BlockPeelerForklift", BuildForkliftPeeler, {.minCount = 0});
    RegisterSkins(library);
}

}  // namespace hh::content
