// Start-up, the set-up of a level and the start of its run.

#include "game/flow/GameManager.h"

#include <fmt/core.h>

#include "engine/Application.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/scene/Templates.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "game/base/ABTestManager.h"
#include "game/base/CurrentGame.h"
#include "game/base/ObjectPool.h"
#include "game/boss/BossController.h"
#include "game/boss/BossManager.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/SpritesManager.h"
#include "game/feedback/VibrationManager.h"
#include "game/flow/FSMManager.h"
#include "game/flow/LevelLoader.h"
#include "game/progress/AnalyticsManager.h"
#include "game/progress/GameDataManager.h"
#include "game/progress/StageManager.h"
#include "game/runner/ColorBlock.h"
#include "game/runner/PlayerController.h"
#include "game/runner/PowerUpsManager.h"
#include "game/shop/KTRWrapper.h"
#include "game/shop/ShopButton.h"
#include "game/shop/UIInGameItem.h"
#include "game/track/AlphabetPickup.h"
#include "game/track/ColorChanger.h"
#include "game/track/EndGameInit.h"
#include "game/track/EnvironmentGenerator.h"
#include "game/track/FinishBlock.h"
#include "game/track/GameDifficultyManager.h"
#include "game/track/Pickup.h"
#include "game/track/PlatformManager.h"
#include "game/ui/UIContinueGameMenu.h"
#include "game/ui/UIMainGame.h"
#include "game/ui/UIMainMenu.h"
#include "game/ui/UIRVButton.h"
#include "packages/collectibles/ICollectible.h"
#include "publisher/Corvane.h"

namespace hh {

namespace {

constexpr int kTargetFrameRate = 60;

// The road as a dark shade of a play colour.
constexpr float kPathSaturation = 0.65f;
constexpr float kPathValue = 0.325f;
constexpr float kPathFadeDelay = 0.15f;
constexpr float kPathFadeSeconds = 0.4f;

}  // namespace

// Start-up hands the callback to FinishInit last, once the zone colours are loaded, the handlers
// are registered and the KTRWrapper has been looked up. From then on the scene events drive the
// work: a loaded main level leads through OnSceneLoaded to SetUpLevel, and StartGame later begins
// the run.
void GameManager::Init(Action callBack) {
    // LoadZoneColor reads this set at each level set-up, so it has to be filled before a scene
    // load can reach OnSceneLoaded.
    ZoneColorSetMain = ZoneColorSetData::Load();
    Initialize();
    Application::GetHost().SetTargetFrameRate(kTargetFrameRate);
    SubscribeToEvents();
    m_KTRWrapper = Scenes::Find<KTRWrapper>();
    FinishInit(callBack);
}

void GameManager::Initialize() {
    // The setting is written only while it still reads 0, so later starts leave it alone.
    if (Settings::GetInt("FirstBoot") == 0) Settings::SetInt("FirstBoot", 1);
    isQuitting = false;
    const std::string cohort = Corvane::GetPlayerCohortName();
    // The cohort's name is itself the event's name, and an empty one is reported as "Control".
    AnalyticsManager::Instance().SendEvent(cohort.empty() ? "Control" : cohort);
}

void GameManager::SubscribeToEvents() {
    Scenes::sceneLoaded.Subscribe(this, &GameManager::OnSceneLoaded);
    LevelLoader::beforeLevelLoad.Subscribe(this, &GameManager::LevelLoader_beforeLevelLoad);
    Pickup::onPickup.Subscribe(this, &GameManager::Pickup_onPickup);
    AlphabetPickup::onAlphabetPickup.Subscribe(this, &GameManager::AlphabetPickup_onAlphabetPickup);
    // A platform needs the whole level built again, so the scene is reloaded. Each other item type
    // is treated as a character and swapped in place, which a newly added type would be as well.
    UIInGameItem::onItemSelected.Subscribe(this, [this](const std::string& id, InGameItem::ItemType type) {
        if (type == InGameItem::ItemType::Platform) {
            LoadNextLevelSimple();
        } else {
            ChangePlayerCharacter(id);
        }
    });
    FinishBlock::onFinishLineCrossed.Subscribe(this, &GameManager::FinishBlock_onFinishLineCrossed);
    EndGameInit::onEndGameStart.Subscribe(this, &GameManager::EndGameInit_onEndGameStart);
    PlayerController::onStackPieceAdded.Subscribe(this, &GameManager::PlayerController_onStackPieceAdded);
    PlayerController::onWrongStackPieceHit.Subscribe(this, &GameManager::PlayerController_onWrongStackPieceHit);
    PlayerController::onStackKicked.Subscribe(this, &GameManager::PlayerController_onStackKicked);
    UIContinueGameMenu::onContinueGame.Subscribe(this, &GameManager::UIContinueGameMenu_onContinue);
    PlayerController::onHitObstacle.Subscribe(this, &GameManager::PlayerController_onHitObstacle);
    UIFeverRVStart::EventOnFeverRVStart.Subscribe(this, &GameManager::OnFeverRVStart);
    // This takes back the flag that SpawnBoss raised. Until it arrives IsBossEntering stays true
    // and holds back the start of the run.
    BossController::EventOnApparitionComplete.Subscribe(this, [this] { m_IsBossEntering = false; });
    BossController::EventOnEscapeComplete.Subscribe(this, &GameManager::OnBossEscape);
    ColorChanger::onChangeColor.Subscribe(this, &GameManager::ColorChanger_onChangeColor);
    ColorBlock::onCollideWithObstacle.Subscribe(this, &GameManager::ColorBlock_onCollideWithObstacle);
    PlayerController::onBridgeTilePlaced.Subscribe(this, &GameManager::PlayerController_onBridgeTilePlaced);
    ShopButton::EventOnShopStateChanged.Subscribe(this, &GameManager::OnShopStateChanged);
}

void GameManager::LevelLoader_beforeLevelLoad(const std::string& /*level*/) { AudioManager::Instance().StopMusic(); }

// The events are static and outlive this object, so their subscribers have to be dropped by hand.
void GameManager::OnDestroy() {
    EventOnDefeat.Clear();
    EventOnPlayerSpawn.Clear();
    EventOnRestartLevel.Clear();
}

void GameManager::OnSceneLoaded(const std::string& scene) {
    // Delayed steps such as the continue offer or the opening of the tap meter belong to this
    // object. Left running, they would fire into the level that has just loaded.
    Tween::CancelAll(Object());
    objectivesMenu = nullptr;
    if (scene == SceneName(GameLevels::MainLevel)) {
        SetUpLevel();
    } else if (scene == SceneName(GameLevels::SkinSelector)) {
        // The character went back to the pool with its level.
        _localPlayer = nullptr;
        // The controller sits on the same object as the character, so the two pointers are cleared
        // together. ChangePlayerCharacter then returns early while the skin selector is open.
        m_playerController = nullptr;
        VibrationManager::Instance().HapticVibrate(HapticType::Success, false);
    }
    GameDataManager::Instance().Save();
}

// The order matters here. The level number, seed and block total are fixed before the track is
// generated, the generator must have its first spline before the character is placed on it, and
// the boss comes last of the three because it takes the character's speed.
void GameManager::SetUpLevel() {
    // The last level's display went back to the pool with the scene, however its run ended.
    mainGameUI = nullptr;
    // A level can be left in the middle of a run or of a boss's entrance, so neither flag may be
    // carried over.
    isGameInProgress = m_IsBossEntering = false;

    StageManager::Instance().Initialize();
    ResetParams();
    LoadLevelSpecificParams();
    VibrationManager::Instance().HapticVibrate(HapticType::Success, false);
    UIMainMenu::Open();

    PlatformManager::Instance().LoadDatas();
    EnvironmentGenerator& generator = EnvironmentGenerator::Instance();
    generator.StartEnvironmentGen();
    // The road's material outlives the level and keeps its last tint, so both branches write a
    // colour. The shade is set at once here, since a new level has no earlier colour to fade from.
    if (ABTestManager::Instance().ColorPaletteV2) {
        ChangePathColor(generator.GetCurrentColor(), true);
    } else {
        MainPathMat->color = MainPathDefColor;
    }
    SpawnPlayer();
    ColorPlayer(generator.CurrentActiveColor());
    if (CurrentGame->isBossLevel) SpawnBoss();
    ForeseePictures();
}

void GameManager::ForeseePictures() const {
    // The names must match those under which the screens are taken from the pool. A screen that is
    // missing from the list still opens, but without its pictures being prepared.
    constexpr std::string_view kScreensOfARun[] = {
        "UI_TapTapSlider",    "UI_TimingMeter",          "UI_ContinueGameMenu", "UI_GameOver",
        "UI_ScoreCoins",      "UI_BossDefeat",           "UI_LevelComplete",    "UI_SkinUnlockProgress",
        "UI_UnlockablesMenu", "UI_VirtualCurrencyReward"};
    const auto foresee = [](const SceneObject& screen) {
        for (const Image* image : screen.GetAllInChildren<Image>(SceneObject::Search::All))
            Texture::Foresee(image->sprite.texture);
    };
    const auto foreseeScreen = [&](std::string_view name) {
        // A name without a template in the pool is skipped.
        if (const AssetDetails* screen = ObjectPool::Instance().FindTemplate(name)) {
            Templates::Inspect(screen->path, foresee);
        }
    };
    for (const std::string_view name : kScreensOfARun) foreseeScreen(name);
    // Once ShowTutorialOnce has set this key the tutorial is not shown again, and its pictures
    // need no preparation.
    if (Settings::GetInt(kTutorialShownKey) == 0) foreseeScreen("UI_Tutorial");
    // The skin being earned is picked as the first run that earns it ends, and not sooner; until then the portrait of
    // the one worn readies the driver for painting any other.
    const SpritesManager& sprites = SpritesManager::Instance();
    Texture::Foresee(sprites.GetUIIconFor(GameDataManager::Instance().GetCurrentSelectedCharacter()).texture);
    if (const ICollectible* earned = m_KTRWrapper ? m_KTRWrapper->PickedNextSkinCollectible() : nullptr) {
        Texture::Foresee(sprites.GetUIIconFor(earned->Icon()).texture);
    }
}

// This runs twice per level, at set-up and again in StartGame. It does not touch isFeverMode,
// which LoadLevelSpecificParams clears, or the kick's gauge, which StartEndGame sets. Clearing
// isEndGame also stops the gauge's decay in OnUpdate.
void GameManager::ResetParams() {
    continueGameUsed = iswaitingForContinue = false;
    isEndGame = finishLineCrossed = audioWait = false;
    m_StackCollisionLock = false;
    EmptyFeverGauge();
    m_reviveSplinePercent = 0;
    sessionPickupLetterIndices.clear();
    if (ABTestManager::Instance().PowerUps) PowerUpsManager::Instance().ResetParams();
}

void GameManager::LoadLevelSpecificParams() {
    // The saved level is the source, and both copies are set together so that they agree for the
    // whole level.
    currPlayerLevel = CurrentGame->level = GameDataManager::Instance().GetPlayerLevel();
    // The same level gives the same seed, so draws from the shared generator repeat as long as
    // they are made in the same order. An extra draw shifts those that follow it.
    Random::Shared().Seed(static_cast<std::uint64_t>(currPlayerLevel));
    CurrentGame->totalBlks = GameDifficultyManager::GetTotalBlocksForLevel(currPlayerLevel, CurrentGame->isBonusLevel);
    // The flag is written directly and not through StopFeverMode, so no onFeverMode is raised
    // here.
    isFeverMode = false;
    LoadZoneColor(currPlayerLevel);
}

void GameManager::LoadZoneColor(int level) {
    const ZoneColorData& zone = ZoneColorSetMain.ForLevel(level);
    BGMat->SetColor("_TopColor", zone.skyColor);
    // Both water properties take the one zone colour, so the zone data holds no separate deep
    // shade.
    WaterMat->SetColor("_Color", zone.waterColor);
    WaterMat->SetColor("_DeepColor", zone.waterColor);
    VerticalFogMat->SetColor("_Color", zone.fogColor);
    ZoningMat->SetColor("_Color", zone.artColor);
}

void GameManager::ChangePathColor(const Color& color, bool instant) {
    const Hsv hsv = color.ToHsv();
    // The hue is kept while saturation and value are scaled down. A colour with saturation 0.8 and
    // value 1 becomes a road with 0.52 and 0.325.
    const Color path = Color::FromHsv({hsv.h, hsv.s * kPathSaturation, hsv.v * kPathValue});
    if (instant) {
        MainPathMat->color = path;
        return;
    }
    // The fade starts from the road's present colour, waits 0.15 seconds and takes 0.4. It belongs
    // to this object, so the cancel at the next scene load stops it from painting over the new
    // level's road.
    Tween::Tint(Object(), MainPathMat->color, path, kPathFadeSeconds, [this](const Color& tint) {
        MainPathMat->color = tint;
    }).SetDelay(kPathFadeDelay);
}

// The colour goes into the materials and not onto the character, so it is independent of which
// model is being worn.
void GameManager::ColorPlayer(BlockColor color) {
    const Color shown = EnvironmentGenerator::Instance().GetColorForBlockColor(color);
    for (const MaterialPtr& material : PlayerMats) material->color = shown;
}

// The character takes the new colour in either palette, but the road follows it only with
// ColorPaletteV2.
void GameManager::ColorChanger_onChangeColor(BlockColor color, int /*sectionId*/) {
    if (ABTestManager::Instance().ColorPaletteV2) {
        ChangePathColor(EnvironmentGenerator::Instance().GetColorForBlockColor(color), false);
    }
    ColorPlayer(color);
}

// Both the first spawn and a change of character come through here. The two pointers are simply
// overwritten, so a character that is still in play must go back to the pool first. The object is
// parented to the generator and moved to its origin before Initialize puts it on the spline.
void GameManager::TakePlayer(const std::string& modelName) {
    EnvironmentGenerator& generator = EnvironmentGenerator::Instance();
    m_playerController = ObjectPool::Instance().Take<PlayerController>(GameTags::Player, "Player");
    _localPlayer = m_playerController->Object();
    _localPlayer->SetParent(&generator.Object());
    _localPlayer->SetLocalPosition({});
    m_playerController->Initialize(modelName, generator.InitialSpline());
}

void GameManager::SpawnPlayer() {
    TakePlayer(m_KTRWrapper->GetCurrentlySelectedCharacterName());
    // Raised after both pointers are set, so listeners can already ask for the new character.
    EventOnPlayerSpawn.Raise();
}

void GameManager::SpawnBoss() {
    EnvironmentGenerator& generator = EnvironmentGenerator::Instance();
    // Set before the boss is made. If the entrance ended within that call, setting it afterwards
    // would overwrite the handler's false and block the run.
    m_IsBossEntering = true;
    BossManager::Instance().GenerateBoss(m_playerController->Speed(), generator.InitialSpline(), generator.Object(),
                                         generator.CurrentActiveColor());
}

void GameManager::ChangePlayerCharacter(const std::string& newCharacterid) {
    // Without a character nothing changes: the stored selection stays and no event is raised.
    if (!_localPlayer) return;
    ObjectPool::Instance().ReturnItemToPool(_localPlayer);
    TakePlayer(newCharacterid);
    GameDataManager::Instance().SetCurrentSelectedCharacter(newCharacterid);
    // Listeners that read the stored selection find the new one, since it is written first.
    onCharacterChanged.Raise();
}

void GameManager::StartGame() {
    Corvane::OnGameStarted(LevelNumberForPublisher());
    m_playerController->StartGame();
    mainGameUI = ObjectPool::Instance().Take<UIMainGame>(GameTags::UI, "UI_MainGame");
    mainGameUI->Initialize();
    // The flag goes up before onGameStart, so listeners see a run in progress.
    isGameInProgress = true;
    // Whatever has gathered since the level was set up is cleared, so the run starts with no
    // letters, an empty fever gauge and its continue unused.
    ResetParams();
    onGameStart.Raise();
}

// The pointer is cleared along with the return, so a second call does nothing and the display
// cannot go back to the pool twice.
void GameManager::ReturnMainGameUI() {
    if (mainGameUI) ObjectPool::Instance().ReturnItemToPool(&mainGameUI->Object());
    mainGameUI = nullptr;
}

// The number is padded to five digits: 7 becomes "00007", while 123456 keeps its six. Start and
// finish reports share this form, so they name a level alike.
std::string GameManager::LevelNumberForPublisher() const { return fmt::format("{:05}", currPlayerLevel); }

void GameManager::RefreshLevel() {
    EnvironmentGenerator::Instance().EndGame(true);
    LoadNextLevelSimple();
}

void GameManager::OnShopStateChanged(bool active) {
    // Only the closing of the shop, and only from the menu, brings the main menu back.
    if (active || FSMManager::Instance().CurrentGameState() != EGameState::MENU) return;
    // The menu was set up when the level began; doing so again would open a waiting word reward a second time.
    ObjectPool::Instance().Take<UIMainMenu>(GameTags::UI, "UI_MainMenu");
}

}  // namespace hh
