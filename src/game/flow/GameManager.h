#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/BlockColor.h"
#include "game/base/KOB_JY_Singleton.h"
#include "game/flow/RunDetails.h"
#include "game/flow/ZoneColorSetData.h"
#include "game/progress/SaveData.h"

namespace hh {

class ICollectible;
class KTRWrapper;
class PlayerController;
class Tween;
class UIMainGame;
enum class CurrencyType;
enum class Ease;
enum class PickupType;
struct Material;
struct StackPieceInfo;

/// Walks each level through its life: set-up, the run with its fevers, failure and continue, the kick, the reward and
/// the move to the next level. The rest of the game follows the run through its events.
class GameManager : public KOB_JY_Singleton<GameManager>, public IInitCallBack {
public:
    static inline Event<> onGameStart;
    /// A run has failed for good. Raised again as the level is restarted.
    static inline Event<> onGameEnd;
    static inline Event<> onApplicationQuit;
    static inline Event<> onCharacterChanged;
    /// With the kick's force.
    static inline Event<SliderStopType, float> onKickBegin;
    /// With the number of the level that was won.
    static inline Event<int> onLevelFinished;
    /// Raised before `IsFeverMode` changes.
    static inline Event<bool> onFeverMode;
    static inline Event<const ReviveDetails&> onRevive;
    static inline Event<> EventOnPlayerSpawn;
    static inline Event<> EventOnRestartLevel;
    static inline Event<> onStackObstacleHit;
    static inline Event<> EventOnDefeat;

    std::shared_ptr<Material> BGMat;
    std::shared_ptr<Material> WaterMat;
    std::shared_ptr<Material> VerticalFogMat;
    std::shared_ptr<Material> ZoningMat;
    std::shared_ptr<Material> MainPathMat;
    Color MainPathDefColor;
    /// They take the character's current colour.
    std::vector<std::shared_ptr<Material>> PlayerMats;
    /// What a dynamic bridge counts as ground.
    LayerMask DynamicBridgeMask{};
    std::vector<std::string> PickupWordsList{kPickupWords.begin(), kPickupWords.end()};

    void Init(Action callBack) override;

    // The level and its character.

    int PlayerLevel() const { return currPlayerLevel; }
    void SetPlayerLevel(int level) { currPlayerLevel = level; }
    std::string GetLevelText() const;
    /// Null before the first level, like its controller.
    SceneObject* LocalPlayer() const { return _localPlayer; }
    PlayerController* LocalPlayerController() const { return m_playerController; }
    void ChangePlayerCharacter(const std::string& newCharacterid);
    /// |dx| + |dz|. Without a character both distances count from the origin, where it will stand.
    float GetPlayerDistance(const Vec3& position) const;
    float GetPlayerZDistance(const Vec3& position) const;
    float GetPlayerStackHeight() const;
    /// While a boss makes its entrance the run cannot start.
    bool IsBossEntering() const { return m_IsBossEntering; }
    void RefreshLevel();

    // The run.

    void StartGame();
    bool IsGameInProgress() const { return isGameInProgress; }
    bool IsResuming() const { return isResuming; }
    void SetResuming(bool resuming) { isResuming = resuming; }

    void StartFeverMode();
    void StopFeverMode();
    bool IsFeverMode() const { return isFeverMode; }
    FeverModeParams GetFeverModeParams() const;
    /// 0..1.
    float GetCurrFeverModeProgress() const;

    std::string GetCurrentPickupWord();
    /// The letters taken in this run, as places in the word.
    const std::vector<int>& SessionPickupLetterIndices() const { return sessionPickupLetterIndices; }

    // Failure.

    /// The character has stopped: after `delay`, offers a continue or ends the run.
    void CheckForEndOrContinue(float delay);
    /// Where on its spline the character restarts after a continue.
    double ReviveSplinePercent() const { return m_reviveSplinePercent; }
    void SetReviveSplinePercent(double percent) { m_reviveSplinePercent = percent; }
    void EndGame(float delay);
    void OnDefeat();
    void ReloadCurrentLevel();

    // The finish.

    /// From the start of the finish run until the next scene load.
    bool IsEndGame() const { return isEndGame; }
    void EndGameTap();
    void EnGameTimingTap(float amount);
    /// The kick's power gauge, 0.2..1.
    float GetCurrEndGameAmt() const { return currEndGameAmt; }
    /// Turns a gauge value into a force and a rating, and starts the kick.
    SliderStopType CalculateTapTapSliderVal(float fillAmt);
    float GetForceValueByFactor(float factor) const;
    void StackKicked();
    /// Scores a block that reached the end zone, and returns the number to show for it.
    int ScoreMultEndHit();
    void ProcessScoreMult(float mult);
    void LevelFinished();
    void LoadNextLevel(bool success);
    void LoadNextLevelSimple();

    // Services for the screens.

    std::int64_t GetGemsBalance() const;
    /// Takes gems.
    void ConsumeVirtualCurrency(int amt);
    /// Gives gems.
    void GiveVirtualCurrency(int amt);
    void GiveVirtualCurrency(CurrencyType ctype, std::int64_t amt);
    void GiveCoinCurrency(float amt);
    bool CanPayForSkin() const;
    /// Null once every skin has been earned.
    ICollectible* GetNextProgressionalSkin() const;
    void OpenObjectivesMenu();
    void CloseObjectivesMenu();
    /// Floating texts; nothing happens outside a run.
    void ShowUIText(const std::string& msg, int fontSize, const Vec2& offset);
    void ShowStyledUIText(const std::string& msg, int fontSize, const Vec2& offset, std::string_view templateName = {});
    /// One draw from the shared generator.
    std::string GetRandomCheerText() const;

    /// `QuitApplication` waits until every listener has unregistered.
    void RegisterAppQuitListener(SceneObject& obj);
    void UnregisterAppQuitListener(SceneObject& obj);
    void QuitApplication();
    bool IsQuitting() const { return isQuitting; }

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    /// The power gauge's start and floor.
    static constexpr float defEndGameAmt = 0.2f;
    /// The setting that says the tutorial, which follows the first lost run, has been shown.
    static constexpr std::string_view kTutorialShownKey = "TutorialShown";

    void Initialize();
    void SubscribeToEvents();
    void LevelLoader_beforeLevelLoad(const std::string& level);
    void OnSceneLoaded(const std::string& scene);
    void SetUpLevel();
    /// Has the pictures that a run and its end may show sent to the GPU behind the loading screen, and a portrait
    /// painted, so that no screen stalls the frame that opens it.
    void ForeseePictures() const;
    void ShowTutorialOnce();
    void ResetParams();
    void LoadLevelSpecificParams();
    void LoadZoneColor(int level);
    void ChangePathColor(const Color& color, bool instant);
    void ColorPlayer(BlockColor color);
    void TakePlayer(const std::string& modelName);
    void SpawnPlayer();
    void SpawnBoss();
    void ReturnMainGameUI();
    std::string LevelNumberForPublisher() const;
    void ColorChanger_onChangeColor(BlockColor color, int sectionId);
    void OnShopStateChanged(bool active);
    Routine WaitForQuitListeners();

    Tween EaseTimeScale(float scale, Ease ease);
    float GetFeverModeTime() const;
    void EmptyFeverGauge() { currFeverModeValue = 0; }
    void PlayerController_onStackPieceAdded(const StackPieceInfo& pieceInfo);
    void PlayerController_onWrongStackPieceHit() { EmptyFeverGauge(); }
    void PlayerController_onHitObstacle() { EmptyFeverGauge(); }
    void PlayerController_onBridgeTilePlaced();
    void ColorBlock_onCollideWithObstacle(int stackNumber);
    void OnFeverRVStart();
    void Pickup_onPickup(PickupType type, int amount, const Vec3& worldPos);
    Routine CreditCoinBatch();
    void AlphabetPickup_onAlphabetPickup(char alphabet);

    void ContinueGame(Action negCallback);
    void UIContinueGameMenu_onContinue();
    void EndFailedRun();
    void EndRunWithoutScore();
    void OnBossEscape();

    void EndGameInit_onEndGameStart() { StartEndGame(); }
    void FinishBlock_onFinishLineCrossed() { FinishLineCrossed(); }
    void StartEndGame();
    void FinishLineCrossed();
    void PlayerController_onStackKicked(int count);
    void ProcessScoreAndReward(int score, bool levelSuccess, Action oncomplete);
    void TrackAverageCoinCount(int score);

    ZoneColorSetData ZoneColorSetMain;
    Ref<KTRWrapper> m_KTRWrapper;
    Ref<SceneObject> _localPlayer;
    Ref<PlayerController> m_playerController;
    Ref<UIMainGame> mainGameUI;
    Ref<SceneObject> objectivesMenu;
    Ref<SceneObject> pickupWordStatusUI;
    std::vector<Ref<SceneObject>> appQuitListeners;
    std::vector<int> sessionPickupLetterIndices;

    int currPlayerLevel = 0;
    bool isGameInProgress = false;
    bool m_IsBossEntering = false;
    bool isResuming = false;
    bool isQuitting = false;

    float currFeverModeValue = 0;
    bool isFeverMode = false;
    bool m_StackCollisionLock = false;

    float coinPickupWaitTimer = 0;
    std::int64_t coinPickupDelta = 0;
    bool coinPickupNotifyWait = false;

    double m_reviveSplinePercent = 0;
    bool continueGameUsed = false;
    bool iswaitingForContinue = false;

    float currEndGameAmt = defEndGameAmt;
    SliderStopType endGameKickPower = SliderStopType::Normal;
    bool isEndGame = false;
    bool finishLineCrossed = false;
    bool audioWait = false;
};

}  // namespace hh
