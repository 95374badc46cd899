/*
 * Checks that shop items can be shown and worn, and that a chosen platform skin reaches the road.
 * The first test walks the whole catalogue: an item needs a display name and an icon under its own
 * id, and a character also needs a prefab with the play material. The second stores a platform
 * choice in the game data, loads a level and reads the material back from the scene. Both boot the
 * game first, because the catalogue, the sprites and the road come from it.
 */
#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelPortrait.h"
#include "engine/scene/Templates.h"
#include "game/feedback/SpritesManager.h"
#include "game/progress/CharacterDataManager.h"
#include "game/progress/GameDataManager.h"
#include "packages/localization/Localization.h"
#include "support/GameTest.h"

namespace hh {
namespace {

using SkinsTest = GameTest;

int CountWearing(const SceneObject& model, const std::string& material) {
    // The projection compares each renderer's material with the shared one, so a model with two
    // renderers that wear it counts 2.
    return static_cast<int>(std::ranges::count(model.GetAllInChildren<MeshRenderer>(), Material::Shared(material),
                                               &MeshRenderer::material));
}

TEST_F(SkinsTest, EveryItemHasANameAndAnIconAndEveryCharacterAModelThatWearsThePlayColour) {
    Boot();
    const auto& catalogue = CharacterDataManager::Instance();
    for (const std::string& id : catalogue.GetAllItemIDS()) {
        SCOPED_TRACE(id);
        const InGameItem* character = catalogue.GetCharacterData(id);
        // An id that is no character is looked up as a platform, so the catalogue needs just these
        // two kinds.
        EXPECT_NE((character ? character : catalogue.GetPlatformData(id))->DisplayName(), "");

        const Sprite icon = SpritesManager::Instance().GetUIIconFor(id);
        ASSERT_EQ(icon.name, id);
        icon.texture->Subject()->Sit([](const SceneObject& model, const PortraitSubject::View&) {
            // Either would give the icon the colours of whatever level was loaded when it was first shown.
            EXPECT_EQ(CountWearing(model, "Materials/Player") + CountWearing(model, "Materials/Road"), 0);
        });

        if (!character) continue;
        Templates::Inspect("Prefabs/Character/" + id,
                           [](const SceneObject& model) { EXPECT_GT(CountWearing(model, "Materials/Player"), 0); });
    }

    Localization::Instance().SetLanguage("DE");
    EXPECT_EQ(catalogue.GetCharacterData("Character_18")->DisplayName(), "König");
}

TEST_F(SkinsTest, TheChosenRoadSkinIsOnTheRoadFromTheNextLoad) {
    Boot();
    // The lambda returns the material by value, so `slate` outlives the loads that replace the
    // road.
    const auto road = [] { return *FindActive("Road")->Require<MeshRenderer>().material; };
    const auto loadWith = [&](const std::string& id) {
        GameDataManager::Instance().SetCurrentSelectedPlatform(id);
        GoToLevel(1);
        return road();
    };
    const Material slate = road();
    EXPECT_EQ(slate.texture, Texture::Load("Roads/Slate.svg"));

    const Material planks = loadWith("Platform_3");
    EXPECT_EQ(planks.texture, Texture::Load("Roads/Planks.svg"));
    EXPECT_GT(planks.color.r, planks.color.b);

    // Going back to the first skin shows that the tint of the planks does not stick.
    EXPECT_EQ(loadWith("Platform_1").color, slate.color);
}

}  // namespace
}  // namespace hh
