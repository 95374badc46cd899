/*
 * Builds the tree of long-lived managers, one child object per manager, in the order of the calls
 * in BuildPersistentRoot. The helpers group managers by concern and also do the work that depends
 * on a manager just added, such as reserving glyphs once the texts are there, or filling the
 * sprite list. A new manager therefore belongs after those it relies on as it starts.
 */
#include "content/characters/Skins.h"
#include "content/scenes/GameScenes.h"
#include "content/screens/Screens.h"
#include "content/shop/ShopContent.h"
#include "content/track/RoadLooks.h"
#include "content/ui/UIKit.h"
#include "engine/core/TypeName.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/RichText.h"
#include "engine/render/VideoPlayer.h"
#include "game/ads/AndroidDeviceInfoReporter.h"
#include "game/ads/KOB_AdManager.h"
#include "game/base/ABTestManager.h"
#include "game/base/ObjectPool.h"
#include "game/boss/BossManager.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/PlatformServices.h"
#include "game/feedback/SpritesManager.h"
#include "game/feedback/VibrationManager.h"
#include "game/flow/FSMManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelLoader.h"
#include "game/flow/PersistentObject.h"
#include "game/progress/AnalyticsManager.h"
#include "game/progress/CharacterDataManager.h"
#include "game/progress/GameDataManager.h"
#include "game/progress/GameStatistics.h"
#include "game/progress/IncrementalManager.h"
#include "game/progress/KOB_AchievementsManager.h"
#include "game/progress/StageManager.h"
#include "game/progress/Store.h"
#include "game/progress/UnlockablesManager.h"
#include "game/runner/PowerUpsManager.h"
#include "game/runner/ScoringSystem.h"
#include "game/shop/KTRWrapper.h"
#include "game/track/EnvironmentGenerator.h"
#include "game/track/GameDifficultyManager.h"
#include "game/track/PlatformManager.h"
#include "game/track/SpecialPlatformsManager.h"
#include "game/ui/UISystem.h"
#include "packages/collectibles/Patches.h"
#include "packages/localization/Localization.h"
#include "packages/structure/FabricTailor.h"

namespace hh::content {
namespace {

// The child is named after the manager's type. The reference returned lets callers fill in fields,
// but this happens after Add has returned, so a manager can't count on those values while it is
// being added.
template <class Manager>
Manager& AddManager(SceneObject& root) {
    return root.AddChild(TypeName(typeid(Manager))).Add<Manager>();
}

void AddFoundation(SceneObject& root) {
    AddManager<ABTestManager>(root);
    AddManager<FSMManager>(root);
    AddManager<UISystem>(root);
}

/// Measures each character of the texts of the player's language, and the figures, so that the renderer rasterises
/// them into the atlas behind the splash screen, rather than in the first frame of every screen that shows new ones.
void ReserveGlyphsOfTheLanguage() {
    Font& font = Font::Main();
    // The figures are asked for separately because numbers put together at run time need not occur
    // in any of the texts.
    for (const char32_t figure : std::u32string_view(U"0123456789")) font.GlyphFor(figure);
    for (const auto& [key, text] : Localization::Instance().Texts()) {
        // The text is parsed first, so glyphs are requested for the characters that result and not
        // for the raw string.
        for (const RichText::Character& character : RichText::Parse(text, true, 1).characters) {
            // Control characters such as line breaks come before the space and have no glyph to
            // draw.
            if (character.code >= U' ') font.GlyphFor(character.code);
        }
    }
}

void AddPackages(SceneObject& root) {
    AddCollectibleTypes();
    AddManager<Localization>(root);
    // Has to follow the line above, since it reads the texts through Localization's instance.
    ReserveGlyphsOfTheLanguage();
    AddManager<FabricTailor>(root);
    AddManager<KTRWrapper>(root);
}

/// The catalogue comes before the save file, that before the statistics, and those before the achievements.
void AddProgress(SceneObject& root) {
    AddManager<CharacterDataManager>(root);
    AddManager<GameDataManager>(root);
    AddManager<GameStatistics>(root);
    AddManager<KOB_AchievementsManager>(root);
    AddManager<Store>(root);
    AddManager<StageManager>(root);
    AddManager<IncrementalManager>(root);
    AddManager<UnlockablesManager>(root);
    AddManager<AnalyticsManager>(root);
}

void AddFeedback(SceneObject& root) {
    AddManager<AudioManager>(root);
    AddManager<VibrationManager>(root);
    VideoPlayer::CheckClip(kTutorialClip);
    // A reference to the manager's own list: with a copy, the icons pushed below would never reach
    // the manager.
    auto& sprites = AddManager<SpritesManager>(root).allSprites;
    for (const std::string_view icon : kIcons) sprites.push_back(IconSprite(icon));
    AddCharacterIcons(sprites);
    AddRoadIcons(sprites);
    AddManager<KOB_LocalNotificationsManager>(root);
    AddManager<SocialPlatformManager>(root);
    AddManager<KOB_AdManager>(root);
    AddManager<AndroidDeviceInfoReporter>(root);
}

void AddGameManager(SceneObject& root) {
    auto& game = AddManager<GameManager>(root);
    // Materials are found by path. AddDome asks for "Materials/Sky" as well, so renaming it in one
    // place alone would leave the game manager holding a different material from the one on the
    // dome.
    game.BGMat = Material::Shared("Materials/Sky");
    game.WaterMat = Material::Shared("Materials/Water");
    game.VerticalFogMat = Material::Shared("Materials/Fog");
    game.ZoningMat = Material::Shared("Materials/Zoning");
    game.MainPathMat = Material::Shared("Materials/Road");
    game.PlayerMats = {Material::Shared("Materials/Player")};
    game.DynamicBridgeMask = {Layers::kGround};
}

}  // namespace

void BuildPersistentRoot(SceneObject& root, const std::vector<AssetDetails>& pooled) {
    // The tag and PersistentObject go on the root itself, before it has any children.
    root.SetTag(GetTagFor(GameTags::PersistenObject));
    root.Add<PersistentObject>();

    AddFoundation(root);

    // Localization is added here, ahead of the progress, feedback and track managers, so the texts
    // are there before those start.
    AddPackages(root);

    AddProgress(root);

    AddFeedback(root);

    // The track.
    AddManager<GameDifficultyManager>(root);
    AddManager<PlatformManager>(root);
    AddManager<SpecialPlatformsManager>(root);
    AddManager<EnvironmentGenerator>(root);

    // The run.
    AddManager<ScoringSystem>(root);
    AddManager<PowerUpsManager>(root);
    AddManager<BossManager>(root);

    // The pool comes late, since a new copy may call any manager above as it is created.
    AddManager<ObjectPool>(root).assetDetails = pooled;

    // The game's flow hears of a loaded scene before the loader announces it.
    AddGameManager(root);

    AddManager<LevelLoader>(root);

    // Comes last, when every manager added by this function is in place.
    AddShop(root);
}

}  // namespace hh::content
