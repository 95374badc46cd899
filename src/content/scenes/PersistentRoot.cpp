#include "content/scenes/GameScenes.h"
#include "engine/core/TypeName.h"
#include "game/base/ABTestManager.h"
#include "game/base/ObjectPool.h"
#include "game/flow/FSMManager.h"
#include "game/flow/LevelLoader.h"
#include "game/flow/PersistentObject.h"
#include "game/ui/UISystem.h"

namespace hh::content {
namespace {

template <class Manager>
Manager& AddManager(SceneObject& root) {
    return root.AddChild(TypeName(typeid(Manager))).Add<Manager>();
}

void AddFoundation(SceneObject& root) {
    AddManager<ABTestManager>(root);
    AddManager<FSMManager>(root);
    AddManager<UISystem>(root);
}

}  // namespace

void BuildPersistentRoot(SceneObject& root, const std::vector<AssetDetails>& pooled) {
    root.SetTag(GetTagFor(GameTags::PersistenObject));
    root.Add<PersistentObject>();

    AddFoundation(root);

    // Records and translations.

    // Progress: the catalogue before the save file, and that before the statistics.

    // Sound, haptics and icons.

    // The track.

    // The run.

    // The pool comes late, since a new copy may call any manager above as it is created.
    AddManager<ObjectPool>(root).assetDetails = pooled;

    // The game's flow hears of a loaded scene before the loader announces it.

    AddManager<LevelLoader>(root);
}

}  // namespace hh::content
