/*
 * Assembles the selector scene around a single showcase, which must come first: its preview goes
 * to the selected character's component, and its picture is shown over the sky backdrop, in the
 * area that the catalogue leaves free.
 */
#include "content/scenes/GameScenes.h"
#include "content/shop/ShopKit.h"
#include "content/ui/Branding.h"
#include "game/shop/ModelPreview.h"
#include "game/shop/UIInGameItemsLoader.h"

namespace hh::content {

void BuildSelectorScene(SceneObject& scene) {
    // The height of the catalogue with its tabs.
    constexpr float kCatalogueTop = 1250;

    const Showcase showcase = AddShowcase(scene);
    scene.AddChild("SelectedCharacter").Add<UISelectedCharacterPreview>().preview = showcase.preview;

    SceneObject& backdrop = scene.AddChild("SelectorBackdrop");
    backdrop.Add<Canvas>();
    AddSkyBackdrop(backdrop);
    AddShowcasePicture(AddNode(backdrop, "AboveCatalogue", Stretch(0, kCatalogueTop, 0, 0)), showcase.picture, 0);
}

}  // namespace hh::content
