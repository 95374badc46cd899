/*
 * Runs the boss from its entrance to its fall or escape. Init places it on the spline and flies it
 * in; from the game's start it follows the spline, and OnUpdate asks the platform under it for
 * lanes at regular distances. The tiles of its own colour add up to m_MaximumHeight, from which
 * TakeUpHover works out where it waits beyond the finish. A kick then starts the countdown to the
 * escape, and a hit in OnTriggerEnter forestalls it. The flags isEnd, isCollided and m_IsEscaping
 * keep these endings apart.
 */
#include "game/boss/BossController.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/base/KOB_Utilities.h"
#include "game/base/Tags.h"
#include "game/boss/BossLaneGenerator.h"
#include "game/boss/BossStates.h"
#include "game/boss/BossVisual.h"
#include "game/flow/GameManager.h"
#include "game/runner/PlayerController.h"
#include "game/track/EnvironmentGenerator.h"
#include "game/track/FinishBlock.h"
#include "game/track/PlatformV2.h"
#include "game/track/SplineFollowerHelper.h"
#include "game/track/SplineHelper.h"

namespace hh {
namespace {

// Seconds.
constexpr float kApparitionTime = 1;
constexpr float kGenerationStartDelay = 1;
constexpr float kHoverMoveTime = 0.5f;
constexpr float kFallTime = 1.3f;
constexpr float kEscapeDelay = 2.5f;
constexpr float kLatestEscape = 8;

// For a low stack: a height of 1 would give a hover at 0.75, and gets 1 instead.
constexpr float kLowestHover = 1;
/// A piece below this has left the road for good.
constexpr float kFallenAwayY = -3;

/// A level throw from that height is this high half way along, whatever its speed.
constexpr float HeightHalfWay(float height) { return 0.75f * height; }

// Such a piece can no longer hit the boss, so there is no need to wait for it.
bool IsSpent(const SceneObject* piece) {
    return piece->Position().y < kFallenAwayY || piece->Require<RigidBody>().IsResting();
}

}  // namespace

void BossController::OnEnable() {
    Listen(GameManager::onGameStart, &BossController::StartRun);
    Listen(PlayerController::EventOnSpeedChange, [this](float speed) {
        m_Speed = speed;
        m_SplineFollower->SetFollowSpeed(speed);
    });
    // Raised for tiles of the boss's own colour only, one at a time.
    Listen(BossLaneGenerator::EventOnColorTileGenerated,
           [this](ColorBlockHeight height) { m_MaximumHeight += EnvironmentGenerator::GetPieceHeight(height); });
    Listen(PlayerController::onHitObstacle, &BossController::StopRun);
    Listen(PlayerController::EventOnPlayerRevive, &BossController::OnPlayerRevive);
    Listen(FinishBlock::onBossFinishLineCrossed, &BossController::TakeUpHover);
    Listen(PlayerController::onStackKicked, [this](int) { OnStackKicked(); });
    Listen(Escape::EventOnEscapeAnimation, [this] {
        Tween::CancelAll(Object());
        EventOnEscapeComplete.Raise();
    });
}

// The events are static and outlive the boss, so handlers left in them would be called for the
// next one.
void BossController::OnDestroy() {
    EventOnFallComplete.Clear();
    EventOnEscapeComplete.Clear();
    EventOnApparitionComplete.Clear();
}

void BossController::Init(SplineHelper* spline, float speed, BlockColor color, const BossData& data,
                          const BossBaseData& baseData) {
    // Must come first, as it cancels what the last use left running. The base data, in turn, must
    // be stored before SetOffsetAndDistance, which reads the height from it.
    ResetToDefaults();
    m_BossData = data;
    m_BossBaseData = baseData;
    m_Speed = speed;
    m_Visual->Init(data.material);
    m_Visual->Wear(data.outfit);
    ChangeToColor(color);
    SetOffsetAndDistance(spline, baseData.distance);
    ProcessApparition(baseData.yOffset);
}

void BossController::ResetToDefaults() {
    StopRun();
    // StopRun cancels tweens, but the wait in EscapeOnceStackIsSpent is a routine and needs its
    // own stop.
    StopAllRoutines();
    Object().SetRotation({});
    m_Visual->Reset();
    m_MaximumHeight = m_CurrentGenerationDistance = 0;
    isEnd = isCollided = m_IsEscaping = false;
}

void BossController::ChangeToColor(BlockColor color) {
    m_CurrentColor = color;
    m_Visual->ShowColor(EnvironmentGenerator::Instance().GetMaterialForBlockColor(color));
}

void BossController::SetOffsetAndDistance(SplineHelper* spline, float distance) {
    m_SplineFollower->Init(spline);
    m_SplineFollower->SetOffset(kUp * m_BossBaseData.yOffset);
    m_SplineFollower->SetDistance(distance);
}

void BossController::ProcessApparition(float yOffset) {
    const Vec3 place = m_SplineFollower->GetSplinePos();
    // The entrance starts above the world's origin and ends over the boss's place on the spline.
    // Its height is yOffset throughout, whatever the height of the spline there.
    Object().SetPosition(kUp * yOffset);
    m_Visual->SetMove();
    Tween::Move(Object(), {place.x, yOffset, place.z}, kApparitionTime).SetEase(Ease::OutQuad).OnComplete([this] {
        m_Visual->SetIdle();
        EventOnApparitionComplete.Raise();
    });
}

void BossController::StartRun() {
    // The delay is a tween on the object, so a StopRun within that second also keeps the lanes
    // from starting.
    Tween::After(Object(), kGenerationStartDelay, [this] { m_CanGenerate = true; });
    m_Visual->SetMove();
    m_SplineFollower->StartFollow(m_Speed, true);
}

void BossController::StopRun() {
    Tween::CancelAll(Object());
    m_CanGenerate = false;
    m_SplineFollower->StopFollow();
    m_Visual->SetIdle();
}

void BossController::OnUpdate() {
    if (!m_CanGenerate) return;
    m_CurrentGenerationDistance += m_Speed * Time::Delta();
    PlatformV2* platform = m_SplineFollower->CurrentPlatform();
    if (!platform || m_CurrentGenerationDistance < m_BossData.generationDistance) return;

    platform->OnBossGenerationDelayReached(static_cast<float>(m_SplineFollower->GetPercent()), m_CurrentColor,
                                           Object().Position(), {m_BossData.minColumnCount, m_BossData.maxRowCount});
    // Subtracting instead of clearing keeps the spacing even: with lanes every 10, a frame that
    // reaches 10.3 leaves 0.3 for the next group. Distance flown without a platform also stays on
    // the count, and is worked off at one group a frame.
    m_CurrentGenerationDistance -= m_BossData.generationDistance;
}

void BossController::OnPlayerRevive(SplineHelper* spline, const ReviveDetails& revive) {
    StopRun();
    m_MaximumHeight = 0;
    // A fall from a bridge does not stop the boss, so it may have reached the finish meanwhile.
    isEnd = false;

    // The lead counts from the character. Behind it, the boss would throw to nobody and miss the finish.
    float distance = static_cast<float>(revive.splinePercent) * spline->GetWorldDistance() + m_BossBaseData.distance;
    // Carries what is left over to the splines that follow. At 0.9 of a spline of 100 with a lead
    // of 30, the distance is 120, which becomes 20 on the next one.
    while (distance >= spline->GetWorldDistance()) {
        const ISplinePlatform* platform = spline->AttatchedPlatform();
        if (!platform || !platform->GetNextSpline()) break;
        distance -= spline->GetWorldDistance();
        spline = platform->GetNextSpline();
    }
    SetOffsetAndDistance(spline, distance);
    m_SplineFollower->ForceUpdate();
    // StartRun adds its own delay, so lanes come a second after the buffer time has passed.
    Tween::After(Object(), revive.bufferTime, [this] { StartRun(); });
}

void BossController::TakeUpHover() {
    // A second crossing must not move the hover.
    if (std::exchange(isEnd, true)) return;
    m_SplineFollower->StopFollow();

    const Vec3 end = m_SplineFollower->GetSplinePosAtPercent(1);
    const float height = m_MaximumHeight * m_BossData.heightDifficultyValue;
    const float force = height * GameManager::Instance().GetForceValueByFactor(m_BossData.forceDifficultyValue);
    const float reach = KOB_Utilities::CalculateBallisticTrajectoryDistance(height, force);
    // This point lies on the path of a level throw from the needed height, half way along. With
    // tiles worth 10 and a heightDifficultyValue of 0.5, that height is 5 and the boss hovers at
    // 3.75.
    const Vec3 hover{end.x, std::max(HeightHalfWay(height), kLowestHover), end.z + reach / 2};
    Tween::Move(Object(), hover, kHoverMoveTime).OnComplete([this] { m_Visual->SetIdle(); });
}

void BossController::OnStackKicked() {
    // Compares the throw's height half way along with the boss's own. Against a hover at 3.75, a
    // stack of 4 passes at 3 and cannot hit, so a fixed delay will do; a stack of 6 passes at 4.5,
    // and its pieces are waited for.
    if (HeightHalfWay(GameManager::Instance().GetPlayerStackHeight()) < Object().Position().y) {
        m_EscapeTween = Tween::After(Object(), kEscapeDelay, [this] { StartEscape(); });
    } else {
        StartRoutine(EscapeOnceStackIsSpent());
    }
}

Routine BossController::EscapeOnceStackIsSpent() {
    const Ref<SceneObject> stack = GameManager::Instance().LocalPlayerController()->PiecesParent;
    // Taken before the first wait, so the 8 seconds count from the kick and include the 2.5 that
    // pass in any case.
    const double deadline = Time::Now() + kLatestEscape;
    co_await Wait::Seconds(kEscapeDelay);
    while (Time::Now() < deadline && !std::ranges::all_of(stack->Children(), IsSpent)) co_await Wait::Frame();
    StartEscape();
}

void BossController::StartEscape() {
    // A hit cancels the tween but not the routine, which may still arrive here after it.
    if (isCollided) return;
    m_IsEscaping = true;
    m_Visual->SetEscape();
}

void BossController::OnTriggerEnter(Collider& other) {
    if (!isEnd || isCollided || m_IsEscaping || !other.Object().HasTag(Tags::kColorBlock)) return;
    isCollided = true;
    m_Visual->SetTouched();
    m_EscapeTween.Cancel();
    // Multiplying by (1, 0, 1) keeps x and z and takes the height to 0.
    Tween::Move(Object(), Object().Position() * Vec3(1, 0, 1), kFallTime).SetEase(Ease::OutQuad).OnComplete([this] {
        Tween::CancelAll(Object());
        EventOnFallComplete.Raise(Object().Position());
    });
}

}  // namespace hh
