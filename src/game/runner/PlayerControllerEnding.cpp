// The ways a run ends: failure and revive, the two kinds of bridge, and the run-up to the kick.

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/base/ABTestManager.h"
#include "game/base/ObjectPool.h"
#include "game/camera/CameraShake.h"
#include "game/flow/GameManager.h"
#include "game/runner/CharacterModel.h"
#include "game/runner/CharacterVisual.h"
#include "game/runner/ColorBlock.h"
#include "game/runner/PlayerController.h"
#include "game/runner/PowerUpsManager.h"
#include "game/track/EnvironmentGenerator.h"
#include "game/track/SplineFollowerHelper.h"
#include "game/track/SplineHelper.h"

namespace hh {
namespace {

// Seconds from the start of a fall to OnFallEnd.
constexpr float kFallSeconds = 1.1f;
/// How much of its speed the character takes over the edge.
constexpr float kFallMomentum = 0.25f;
constexpr float m_bridgeTileGap = 2.5f;
constexpr double kReviveBeyondGap = 0.85;

// Serves twice: as the speed that the run-up eases to, and as the unit of the boost in
// AccelerateToFinish.
constexpr float defEndGameZMove = 15;
constexpr float endGameSpeedFactor = 0.5f;
constexpr float kRunUpSeconds = 1.25f;
constexpr float kKickBrakeSeconds = 0.75f;

// The cast starts above the point, so that ground level with it or a little higher still counts.
// From a height of 5 the sphere travels down to 95 below the point. Only the layers of the bridge
// mask are tested.
bool IsGroundBelow(const Vec3& point, float castHeight, float radius) {
    const LayerMask ground = GameManager::Instance().DynamicBridgeMask;
    return Physics::SphereCast(point + kUp * castHeight, radius, -kUp, 100, ground).has_value();
}

/// With its top just under the road's surface.
void LayAsTile(ColorBlock& block, const Vec3& spot, const Quat& rotation) {
    // A block 0.5 high has its origin placed 0.6 below the spot.
    block.Object().SetPosition(spot - kUp * (block.GetPieceHeightValue() + 0.1f));
    block.Object().SetRotation(rotation);
}

// In fever the tiles come from the pool, so a gap costs no pieces. The tile cannot be collected,
// or the character would pick up its own bridge. It is centred on the road and takes no account of
// the steering offset.
void LayFeverTile(const SplineResult& place) {
    auto& tile = ObjectPool::Instance().Take<ColorBlock>(Tags::kColorBlock, "ColorBlock");
    const BlockColor color = EnvironmentGenerator::Instance().CurrentActiveColor();
    tile.Init({.mainColor = color, .width = 18, .length = 2, .canCollect = false});
    LayAsTile(tile, place.position, place.rotation);
}

}  // namespace

void PlayerController::EndPowerUps() {
    if (ABTestManager::Instance().PowerUps) PowerUpsManager::Instance().DisableAllActivePowerUps();
}

// Clearing canMove also makes the trigger and collision handlers return early, so that nothing hit
// afterwards ends the run a second time.
void PlayerController::EndGame(float delay) {
    canMove = canControl = false;
    GameManager::Instance().CheckForEndOrContinue(delay);
    Model().SadIdle();
    Model().SetAnimSpeed(1);
    splineFollower->StopFollow();
    // The routine itself goes on, so that a revived character still bridges what is left of the gap.
    m_dynamicBridgeCR = {};
}

// The trigger is switched off so that the falling character collects nothing, and the follower is
// stopped so that it no longer places the body. At a speed of 30 the body leaves the edge at 7.5.
void PlayerController::DisablePlayer() {
    MainPiecesColliderObj->SetActive(false);
    splineFollower->StopFollow();
    canMove = canControl = false;
    rb->SetFrozen(false);
    rb->SetVelocity(Object().Forward() * m_Speed * kFallMomentum);
}

void PlayerController::OnBridgeFall() {
    EndPowerUps();
    AddForceToStack(5);
    Model().SetFall(true);
    CameraShake::ShakeMain(1);
    EventOnBridgeFall.Raise();
    Tween::After(Object(), kFallSeconds, [this] { OnFallEnd(); });
}

void PlayerController::OnFallEnd() {
    // It is out of sight by now, and waits there.
    rb->SetFrozen(true);
    // Undoes what DisablePlayer did. RevivePlayer does not switch the trigger on, so without this
    // a revived character could collect nothing.
    MainPiecesColliderObj->SetActive(true);
    GameManager::Instance().SetReviveSplinePercent(0);
    GameManager::Instance().CheckForEndOrContinue(0);
}

void PlayerController::SetDynamicBridge(bool entered) {
    // A repeated entry must not start a second routine, which would lay tiles alongside the first.
    if (entered == m_dynamicBridgeCR.IsRunning()) return;
    if (entered) {
        m_dynamicBridgeCR = StartRoutine(ProcessDynamicBridgeArea());
    } else {
        Log::Info("dyanamic bridge process stop");
        std::exchange(m_dynamicBridgeCR, {}).Stop();
    }
}

// Tries once a frame, so at most one tile is laid in a frame. The loop ends by itself only when
// the stack is empty; leaving the area stops it through SetDynamicBridge.
Routine PlayerController::ProcessDynamicBridgeArea() {
    while (ExtendDynamicBridge()) co_await Wait::Frame();
    // The revive point is set before the game manager is asked to end or continue, as in OnFallEnd
    // and OnHitObstacle.
    GameManager::Instance().SetReviveSplinePercent(kReviveBeyondGap);
    EndGame(0);
}

bool PlayerController::ExtendDynamicBridge() {
    const Vec3 position = Object().Position();
    // Ground under the character breaks the chain of tiles, so the next gap is measured from the
    // character again.
    if (IsGroundBelow(position, 5, 1.5f)) {
        m_prevBridgeTileVal = 0;
        return true;
    }

    const SplineHelper& spline = *splineFollower->CurrentSpline();
    // The first tile goes where the character is. Each later one is stepped from the tile before
    // it and not from the character, which keeps the spacing even at any frame rate.
    const double percent = m_prevBridgeTileVal == 0 ? spline.GetPercentForPosition(position)
                                                    : m_prevBridgeTileVal + spline.Travel(m_bridgeTileGap);
    const SplineResult place = spline.GetEvaluatedResult(percent);
    const Vec3 spot = percent == 0 ? position : place.position + kRight * splineFollower->GetOffset().x;
    // A spot that already has ground costs no piece. The last tile's percent stays as it was, so
    // the next frame steps from the same place.
    if (IsGroundBelow(spot, 4, 0.75f)) return true;

    if (isFeverMode) {
        LayFeverTile(place);
    } else {
        ColorBlock* piece = NewestPiece();
        if (!piece) return false;
        // Taken off the list before the event, so that listeners who ask for the stack's count or
        // height no longer find it there.
        ForgetPiece(*piece);
        piece->MakeDynamicBridgePiece();
        LayAsTile(*piece, spot, place.rotation);
        onStackPieceRemoved.Raise({piece->GetPieceHeight(), piece->GetPieceHeightValue()});
        onBridgeTilePlaced.Raise();
    }
    m_prevBridgeTileVal = percent;
    return true;
}

// Tweens on the character are cancelled before the resume is scheduled. The resume is bound to the
// same object, so in the other order it would be cancelled too and the run would never restart.
void PlayerController::RevivePlayer(const ReviveDetails& details) {
    ResetTouchParamsToCurrent();
    rb->SetFrozen(true);
    splineFollower->ResetSpline(details.splinePercent);
    Model().Reset();
    Tween::CancelAll(Object());
    BlockPeelerObj->Require<IResetToDefaults>().ResetToDefaults();
    EventOnPlayerRevive.Raise(splineFollower->CurrentSpline(), details);
    Tween::After(Object(), details.bufferTime, [this, seconds = details.bufferTime] { ResumeAfterRevive(seconds); });
}

// The buffer time is used twice: with 2 seconds the character waits 2, then takes 2 more to reach
// its cruising speed.
void PlayerController::ResumeAfterRevive(float seconds) {
    canMove = canControl = true;
    // The run goes on from the middle of the road, whatever the finger did meanwhile.
    splineFollower->ResetOffset();
    ResetTouchParamsToCurrent();
    SetZMove(0);
    Model().SetPushing(true);
    Model().SetAnimSpeed(0);
    splineFollower->StartFollow(0, true);
    TweenSpeed(0, levelZmove, seconds).SetEase(Ease::OutSine);
}

// The character keeps moving but no longer steers, and drifts to the middle while its speed
// changes. With canControl off, a bridge trigger no longer makes it fall.
void PlayerController::EndGameStart() {
    EndPowerUps();
    canControl = false;
    isEndGame = true;
    delta = 0;
    Tween::Value(Object(), splineFollower->GetOffset().x, 0, kRunUpSeconds, [this](float x) {
        splineFollower->SetRawOffset({x, 0, 0});
    }).SetEase(Ease::OutSine);
    TweenSpeed(m_Speed, defEndGameZMove, kRunUpSeconds).SetEase(Ease::OutSine);
}

// Meant for every frame. The target is relative to the current speed, so the speed keeps climbing
// while the gauge is above zero and holds at zero. With a full gauge the target is 7.5 higher, and
// a frame of 1/60 second adds a tenth of that, 0.75.
void PlayerController::AccelerateToFinish() {
    const float gauge = GameManager::Instance().GetCurrEndGameAmt();
    RunAt(Lerp(m_Speed, m_Speed + gauge * defEndGameZMove * endGameSpeedFactor, 6 * Time::Delta()));
    if (gauge > 0.5f && !SpeedFX->IsPlaying()) SpeedFX->Play();
}

// The force is only stored here, for ActuallyKickStack to use. The follower is stopped once the
// speed has eased to zero, so the character glides to a halt.
void PlayerController::StartKick(float forceVal) {
    m_CharacterVisual->OnPlayerStartKick();
    isEndGame = false;
    kickForce = forceVal;
    Model().SetAnimSpeed(1);
    Model().Kick();
    splineFollower->ResetOffset();
    Tween::Value(Object(), m_Speed, 0, kKickBrakeSeconds, [this](float speed) { SetZMove(speed); }).OnComplete([this] {
        splineFollower->StopFollow();
        SpeedFX->Stop();
    });
}

// Needs the force that StartKick stored. The number of pieces is taken from what is still under
// PiecesParent after the force has been announced.
void PlayerController::ActuallyKickStack() {
    auto& game = GameManager::Instance();
    rb->SetKinematic(true);
    game.StackKicked();
    m_CharacterVisual->OnPlayerKick();
    AddForceToStack(kickForce);
    if (game.GetCurrEndGameAmt() > 0.7f) KickFX->Play();
    onStackKicked.Raise(static_cast<int>(PiecesParent->Children().size()));
}

}  // namespace hh
