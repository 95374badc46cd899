/*
 * Runs the character along the spline: it turns pointer drags into a sideways offset, feeds the
 * follower a forward speed and reacts to the game's events. Initialize() has to come first, since
 * it sets up the skin that Model() dereferences and the level's speed. StartGame() then lets the
 * character move, and ResetToDefaults() stops it and clears the state of the run. Each frame
 * settles the speed before Move() hands it to the follower, and last of all checks whether a burst
 * of pickups has ended.
 */
#include "game/runner/PlayerController.h"

#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Input.h"
#include "game/base/ABTestManager.h"
#include "game/base/CurrentGame.h"
#include "game/base/KOB_Utilities.h"
#include "game/base/ObjectPool.h"
#include "game/camera/CameraFollow.h"
#include "game/flow/GameManager.h"
#include "game/progress/IncrementalManager.h"
#include "game/progress/SaveData.h"
#include "game/runner/CharacterModel.h"
#include "game/runner/CharacterVisual.h"
#include "game/runner/ColorBlock.h"
#include "game/runner/PowerUpsManager.h"
#include "game/scenery/LightHelper.h"
#include "game/scenery/WaterFollower.h"
#include "game/track/ColorChanger.h"
#include "game/track/DynamicBridgeTrigger.h"
#include "game/track/EndGameInit.h"
#include "game/track/EnvironmentGenerator.h"
#include "game/track/SplineFollowerHelper.h"
#include "game/track/SplineSwitcher.h"

namespace hh {
namespace {

constexpr float moveMult = 0.015f;  // units per pixel, at the reference width
constexpr float moveSensitivity = 1.8f;
constexpr float referenceXResolution = 1125;
constexpr float defSlowDownWait = 1;
constexpr float kRecoveryPerSecond = 7;
constexpr float kSplineBlendDelay = 0.5f;
constexpr int kSmallestCheeredBurst = 5;

}  // namespace

void PlayerController::OnCreate() {
    rb = Object().Require<RigidBody>();
    m_CharacterVisual = Object().Require<CharacterVisual>();
    initialRot = Object().LocalRotation();
}

void PlayerController::OnEnable() {
    Listen(GameManager::onGameEnd, [this] { Model().SetPushing(false); });
    Listen(ColorChanger::onChangeColor, [this](BlockColor color, int) { ChangeColor(color); });
    Listen(EndGameInit::onEndGameStart, &PlayerController::EndGameStart);
    Listen(GameManager::onFeverMode, &PlayerController::SetFeverMode);
    Listen(GameUpgradesData::EventOnSpeedChange, &PlayerController::CalculateZMoveBySpeed);
    Listen(GameManager::onRevive, &PlayerController::RevivePlayer);
    Listen(SplineSwitcher::switchToSpline, [this](SplineHelper* spline) {
        splineFollower->BlendToSpline(spline, kSplineBlendDelay);
        ResetTouchParamsToCurrent();
    });
    Listen(GameManager::onStackObstacleHit, &PlayerController::OnStackObstacleHit);
    Listen(DynamicBridgeTrigger::onTrigger, [this](DynamicBridgeTrigger::TriggerType type) {
        SetDynamicBridge(type == DynamicBridgeTrigger::TriggerType::Enter);
    });
    Listen(PowerUpsManager::onPowerUpStatus, &PlayerController::OnPowerUpStatus);
    Listen(IncrementalManager::onUpgradeType, [this](UpgradeType type) {
        if (ABTestManager::Instance().CounterVersion) return;
        if (type == UpgradeType::KickForce) upgfx_kick->Play();
        if (type == UpgradeType::MaxScore) upgfx_scoreFX->Play();
        if (type == UpgradeType::Speed) upgfx_speedFX->Play();
    });
}

void PlayerController::OnDestroy() {
    // Blocks subscribe to EventOnBridgeFall when they are created, and clearing it drops all their
    // subscriptions at once.
    EventOnBridgeFall.Clear();
    EventOnSpeedChange.Clear();
    EventOnPlayerRevive.Clear();
}

void PlayerController::Initialize(std::string_view modelName, SplineHelper* initSpline) {
    const auto& generator = EnvironmentGenerator::Instance();
    const auto& cohort = ABTestManager::Instance();
    // A screen 2250 pixels wide gives 0.5, so a drag over the same share of the width moves the
    // character equally far.
    resolutionNormalizer = referenceXResolution / static_cast<float>(Input::ScreenSize().x);
    canControl = true;
    CameraFollow::target = LightHelper::target = Object();
    if (cohort.BreakLinearity) WaterFollower::target = Object();
    activeColor = generator.CurrentActiveColor();
    CalculateZMoveBySpeed();
    rb->SetKinematic(false);

    SpeedFX->Stop();
    feverFireFX->Stop();
    SpeedFX->settings.startColor = generator.GetCurrentColor();
    Object().SetLocalRotation(initialRot);
    m_CharacterVisual->Init(modelName);

    // Pieces still under the parent go back to the pool before the list is emptied.
    for (const ColorBlock* piece : PiecesParent->GetAllInChildren<ColorBlock>()) {
        ObjectPool::Instance().ReturnItemToPool(&piece->Object());
    }
    piecesList.clear();
    SetScoopSize(CurrentGame->isBonusLevel && cohort.CounterVersion ? kBonusScoop : kPlainScoop);
    splineFollower->Init(initSpline ? initSpline : generator.InitialSpline());
}

void PlayerController::StartGame() {
    canMove = true;
    Object().SetLocalRotation(initialRot);
    Model().SetPushing(true);
    // The window may have been resized since the level was set up.
    resolutionNormalizer = referenceXResolution / static_cast<float>(Input::ScreenSize().x);
    ResetTouchParamsToCurrent();
    stackNumber = 0;
    // The target is passed by value, so RunAt() can overwrite m_Speed during the ramp without
    // moving it.
    TweenSpeed(0, m_Speed, 1);
    splineFollower->StartFollow(m_Speed, true);
}

void PlayerController::ResetToDefaults() {
    // The model is null while the character is pooled, so a reset in that state must pass here.
    if (CharacterModel* model = m_CharacterVisual->Model()) model->Enable();
    canMove = canControl = isEndGame = isFeverMode = m_shieldActive = m_sizedUp = speedUp = false;
    delta = slowDownWaitTimer = rewardTimer = 0;
    stackPiecesForCurrentBlock = 0;
    rowColorBlock.clear();
    StopAllRoutines();
    m_dynamicBridgeCR = {};
    m_prevBridgeTileVal = 0;

    // This also ends a running speed ramp, which would otherwise call RunAt() when there is no
    // model left.
    for (const SceneObject* part : {&Object(), PiecesParent.Get(), BlockPeelerObj.Get()}) Tween::CancelAll(*part);
    PiecesParent->SetLocalScale(Vec3(1));
    MainPiecesColliderObj->SetActive(true);
    rb->SetFrozen(true);
    Object().SetPosition({});
    Object().SetLocalRotation(initialRot);
    CameraFollow::target = nullptr;
    splineFollower->StopFollow();
    splineFollower->ResetOffset();
    m_CharacterVisual->ResetToDefaults();
}

// Dereferences without a check, so it may be called only between Initialize() and
// ResetToDefaults().
CharacterModel& PlayerController::Model() const { return *m_CharacterVisual->Model(); }

float PlayerController::Xoffset() const { return Object().Position().x; }

Vec3 PlayerController::GetMainColliderPosition() const { return MainPiecesColliderObj->Position(); }

void PlayerController::OnUpdate() {
    if (isEndGame) AccelerateToFinish();
    if (canMove) RecoverSpeed();
    Move();
    UpdateBurst();
}

void PlayerController::SetZMove(float speed) {
    m_Speed = speed;
    EventOnSpeedChange.Raise(speed);
}

void PlayerController::CalculateZMoveBySpeed() {
    // levelZmove is also the ceiling that RecoverSpeed() climbs to and the base of the lower limit
    // in SlowDownPlayer().
    levelZmove = IncrementalManager::Instance().GetIncrementalSpeed() * defZMove;
    SetZMove(levelZmove);
}

void PlayerController::RunAt(float speed) {
    SetZMove(speed);
    // Half of defZMove plays the animation at 1.175, midway between 0.5 and 1.85.
    Model().SetAnimSpeed(KOB_Utilities::GetLinearlyInterpolatedYForX(speed, 0, 0.5f, defZMove, 1.85f, false));
}

Tween PlayerController::TweenSpeed(float from, float to, float seconds) {
    return Tween::Value(Object(), from, to, seconds, [this](float speed) { RunAt(speed); });
}

void PlayerController::SlowDownPlayer(float factor) {
    slowDownWaitTimer = defSlowDownWait;
    stackPiecesForCurrentBlock = 0;
    // At a speed and level speed of 10, a factor of 1.5 slows to 6, while a factor of 3 is held at
    // the floor of 5 instead of 3. Repeated hits multiply until they reach that floor.
    SetZMove(std::max(0.9f / factor * m_Speed, 0.5f * levelZmove));
}

void PlayerController::RecoverSpeed() {
    if (slowDownWaitTimer > 0) {
        // Clamping to exactly 0 lets the test below succeed in one frame, after which the timer
        // check skips this block.
        slowDownWaitTimer = std::max(0.0f, slowDownWaitTimer - Time::Delta());
        if (slowDownWaitTimer == 0) speedUp = true;
    }
    if (!speedUp) return;
    const float speed = m_Speed + kRecoveryPerSecond * Time::Delta();
    // Climbing from 6 to 10 takes about 0.57 s. The flag falls in the frame that passes the limit,
    // and the speed is capped there.
    speedUp = speed <= levelZmove;
    SetZMove(std::min(speed, levelZmove));
}

void PlayerController::Move() {
    if (canControl) {
        if (Input::WasPointerPressed()) BeginDrag();
        if (Input::IsPointerHeld()) {
            // Measured from where the drag began, not from the last frame: 100 pixels at the
            // reference width make 2.7 units. After release, delta keeps its last value.
            delta = (Input::PointerPosition().x - touchStartXPos) * moveMult * moveSensitivity * resolutionNormalizer;
        }
    }
    if (!canMove) return;
    splineFollower->SetFollowSpeed(m_Speed);
    splineFollower->UpdatePercentage(Object().Position().z);
    if (!isEndGame) splineFollower->SetOffset({delta, 0, 0});
}

void PlayerController::BeginDrag() {
    touchStartXPos = Input::PointerPosition().x;
    splineFollower->OnTouchStart();
    delta = 0;
}

void PlayerController::ResetTouchParamsToCurrent() {
    // A pointer that is already down starts a new drag here, so the distance it covered earlier no
    // longer counts.
    if (Input::IsPointerHeld()) BeginDrag();
    delta = 0;
}

void PlayerController::UpdateBurst() {
    if (rewardTimer <= 0) return;
    rewardTimer -= Time::Delta();
    if (rewardTimer > 0) return;
    // Four pieces or fewer pass silently, as does a burst in fever mode, but the count starts over
    // in each case.
    if (stackPiecesForCurrentBlock >= kSmallestCheeredBurst && !isFeverMode) {
        auto& game = GameManager::Instance();
        game.ShowUIText(game.GetRandomCheerText(), 70, {0, 600});
    }
    rewardTimer = 0;
    stackPiecesForCurrentBlock = 0;
}

}  // namespace hh
