/*
 * Moves a rig behind the target and poses the camera on it, in answer to events from the level's
 * flow. During the run the rig eases after the target each frame, and the stack's height raises,
 * tilts and widens the view. Fever replaces these with tweens, and the end game brings poses of
 * its own. After the kick the target is dropped, and outside boss levels the rig glides after the
 * activated tiles. A few flags decide whether a tween or the per-frame easing owns the camera's
 * angles, so the two don't write them together.
 */
#include "game/camera/CameraFollow.h"

#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "game/base/ABTestManager.h"
#include "game/base/CurrentGame.h"
#include "game/base/Tags.h"
#include "game/camera/CameraShake.h"
#include "game/finish/ScoreMultiplierEnd.h"
#include "game/finish/ScoreMultiplierPlatform.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelLoader.h"
#include "game/runner/PlayerController.h"
#include "game/track/EndGameInit.h"
#include "game/track/EnvironmentGenerator.h"

namespace hh {
namespace {

constexpr float kTurnRate = 4;
constexpr float kPitchRate = 6;
constexpr float kTileGlideSeconds = 1.35f;
constexpr float kFeverHeight = 11;
constexpr float kRunUpSeconds = 1.25f;
/// Shows the waiting boss below the menu's headings.
constexpr Vec3 kBossEntranceEulers{8, -18, 0};

/// Fever's changes of view ignore its slow motion.
Tween AtFeverPace(const Tween& tween) { return tween.SetEase(Ease::OutSine).Unscaled(); }

}  // namespace

CameraFollow* CameraFollow::Main() {
    const Camera* camera = Camera::Main();
    return camera ? camera->Object().GetInParent<CameraFollow>() : nullptr;
}

void CameraFollow::OnEnable() {
    Listen(LevelLoader::afterLevelLoad, &CameraFollow::AfterLevelLoad);
    Listen(GameManager::onGameStart, &CameraFollow::OnGameStart);
    Listen(PlayerController::onStackPieceAdded, [this](const StackPieceInfo& piece) {
        if (!piece.isPreview) AddStackHeight(piece.heightValue);
    });
    Listen(PlayerController::onStackPieceRemoved,
           [this](const StackPieceInfo& piece) { AddStackHeight(-piece.heightValue); });
    Listen(GameManager::onFeverMode, [this](bool on) { on ? EnterFever() : LeaveFever(); });
    // The rig stays put while the character falls and follows again after a revive.
    Listen(PlayerController::EventOnBridgeFall, [this] { m_Follow = false; });
    Listen(GameManager::onRevive, [this](const ReviveDetails&) { m_Follow = true; });

    Listen(EndGameInit::onEndGameStart, &CameraFollow::OnEndGameStart);
    Listen(GameManager::onKickBegin, [this](SliderStopType, float) {
        if (!CurrentGame->isBossLevel) FlyTo(kick, 0.5f, Ease::OutSine);
    });
    Listen(PlayerController::onStackKicked, [this](int) { OnStackKicked(); });
    Listen(ScoreMultiplierPlatform::onScoreMultPlatformAcitvated, &CameraFollow::OnTileActivated);
    Listen(ScoreMultiplierEnd::onScoreMultEndReached, [this] {
        if (CurrentGame->isBossLevel) return;
        // The flight after the kick may still be running, and two tweens would then write the same
        // position and angles.
        Tween::CancelAll(cam->Object());
        FlyTo(scoreMultEnd, 3, Ease::OutSine);
    });
    Listen(EnvironmentGenerator::EventOnBossChestGeneration, &CameraFollow::OnBossChestGeneration);
}

void CameraFollow::AfterLevelLoad(const std::string& level) {
    if (level != SceneName(GameLevels::MainLevel)) return;
    Object().SetPosition(defCamPos);
    cam->Object().SetLocalPosition({});
    cam->Object().SetLocalEulerAngles(CurrentGame->isBossLevel ? kBossEntranceEulers : preStartEulers);
    cam->fieldOfView = defCamFOV;
    extraHeight = extraXAngle = 0;
    lerpAngle = false;
}

void CameraFollow::OnGameStart() {
    m_Follow = true;
    // FollowTarget leaves the pitch alone until this turn is over; with lerpAngle set sooner, both
    // would write the camera's angles.
    Tween::RotateLocal(cam->Object(), defCamEuler, 0.75f).SetEase(Ease::OutSine).OnComplete([this] {
        lerpAngle = true;
    });
}

void CameraFollow::OnLateUpdate() {
    if (!m_Follow) return;
    if (target) FollowTarget();
    if (TargetPlatformToFollow) {
        // The share is of the distance that remains, so the rig slows as it nears the tile: a
        // frame of 0.0135 s covers 1% of it.
        Object().SetPosition(Lerp(Object().Position(), targetPos, Clamp01(Time::Delta() / kTileGlideSeconds)));
    }
}

void CameraFollow::FollowTarget() {
    const float dt = Time::Delta();
    // In fever the height comes from TweenFeverHeight; otherwise what the stack adds goes on top
    // of the rig's usual height.
    targetPos = PlaceBehind(*target, isFeverMode ? currFeverModeHeight : defCamPos.y + extraHeight);
    // The clamp keeps a long frame from overshooting: with a lerpMult of 8, 0.2 s would give 1.6
    // and so counts as 1, which lands on the target position.
    Object().SetPosition(Lerp(Object().Position(), targetPos, Clamp01(lerpMult * dt)));
    Object().SetRotation(Slerp(Object().Rotation(), target->Rotation(), kTurnRate * dt));
    if (!lerpAngle || isFeverMode) return;
    Vec3 angles = cam->Object().LocalEulerAngles();
    angles.x = LerpAngle(angles.x, defCamEuler.x + extraXAngle, Clamp01(kPitchRate * dt));
    cam->Object().SetLocalEulerAngles(angles);
}

Vec3 CameraFollow::PlaceBehind(const SceneObject& object, float height) const {
    // The offset turns with the object, so behind means behind its own facing. Only the size of
    // defCamPos.z counts: 11 and -11 both place the rig 11 units back.
    return object.Position() + object.Rotation() * Vec3(defCamPos.x, height, -std::abs(defCamPos.z));
}

void CameraFollow::AddStackHeight(float heightValue) {
    // The sums are clamped at each piece, not at the end. With the height at its cap of 20, losing
    // a piece of 2 gives 19, however much was stacked beyond the cap.
    extraHeight = std::clamp(extraHeight + 0.5f * heightValue, 0.0f, 20.0f);
    extraXAngle = std::clamp(extraXAngle + 0.75f * heightValue, 0.0f, 25.0f);
    extraCamFOV = std::clamp(extraCamFOV + 0.25f * heightValue, 0.0f, 15.0f);
    // Fever's tween owns the field of view, but the extra is still counted so that LeaveFever can
    // ease back to it.
    if (!isFeverMode) cam->fieldOfView = defCamFOV + extraCamFOV;
}

void CameraFollow::RefreshHeightforStack(float currStackHeight) {
    // AddStackHeight adds to what is there, so the sums must start from zero.
    extraHeight = extraXAngle = extraCamFOV = 0;
    AddStackHeight(currStackHeight);
}

void CameraFollow::EnterFever() {
    const bool wide = ABTestManager::Instance().MagicMirl;
    // A fever that begins as the last one's view is still easing out must not be ended by that.
    m_FeverExit.Cancel();
    isFeverMode = true;
    // Starting from the present height keeps the rig from jumping as fever begins.
    TweenFeverHeight(HeightAboveTarget(), kFeverHeight);
    AtFeverPace(Tween::RotateLocal(cam->Object(), feverModeEulers, 1));
    AtFeverPace(TweenFieldOfView(wide ? feverMagicMirlFOV : feverModeFOV, 1));
    if (wide) feverFX->Play();
}

void CameraFollow::LeaveFever() {
    feverFX->Stop();
    // The end game's tweens already hold the camera by now, and a return to the running view would
    // fight them.
    if (isEndGame) return;
    // The goal is fixed here; height gained during this second is eased in by FollowTarget once
    // isFeverMode is off.
    TweenFeverHeight(kFeverHeight, defCamPos.y + extraHeight);
    // Only the pitch takes the stack's extra: 7.5 and an extra of 10 make 17.5. isFeverMode stays
    // on until the turn completes, which keeps FollowTarget off the angles meanwhile.
    m_FeverExit = AtFeverPace(Tween::RotateLocal(cam->Object(), defCamEuler + kRight * extraXAngle, 1));
    m_FeverExit.OnComplete([this] {
        lerpAngle = true;
        isFeverMode = false;
    });
    AtFeverPace(TweenFieldOfView(defCamFOV + extraCamFOV, 1));
}

void CameraFollow::OnEndGameStart() {
    isEndGame = true;
    lerpAngle = isFeverMode = false;
    // With fever off, FollowTarget adds this to defCamPos.y, so it is set to match the present
    // height: a rig 11 above the target, with a usual height of 9, starts from 2 and eases to 0.
    extraHeight = HeightAboveTarget() - defCamPos.y;
    // Fever's height tween lives on the rig, its angles and field of view on the camera. Both sets
    // must go before the new tweens start, or these would be cancelled too.
    Tween::CancelAll(Object());
    Tween::CancelAll(cam->Object());
    Tween::Value(Object(), extraHeight, 0, kRunUpSeconds, [this](float height) {
        extraHeight = height;
    }).SetEase(Ease::OutSine);
    Tween::MoveLocal(cam->Object(), preKick.position, kRunUpSeconds).SetEase(Ease::OutSine);
    Tween::RotateLocal(cam->Object(), preKick.eulers, kRunUpSeconds).SetEase(Ease::OutSine);
    TweenFieldOfView(kickCamFOV, kRunUpSeconds);
}

void CameraFollow::OnStackKicked() {
    // Read before the target is cleared, because LookAtBoss measures the distance from here.
    const Vec3 character = target ? target->Position() : Object().Position();
    target = nullptr;
    Tween::CancelAll(cam->Object());
    if (CurrentGame->isBossLevel) return LookAtBoss(character);
    FlyTo(postKick, 1, Ease::OutCubic);
    TweenFieldOfView(defCamFOV, 0.5f).Unscaled();
    Object().Require<CameraShake>().ShakeCam(1);
}

void CameraFollow::LookAtBoss(const Vec3& characterPosition) {
    const auto bosses = Scenes::FindWithTag(GetTagFor(GameTags::Boss));
    if (bosses.empty()) return;
    const SceneObject& boss = *bosses.front();
    // The eye moves ahead of the rig by half the distance from character to boss: 20 units for a
    // boss 40 away.
    const Vec3 eye =
        Object().Position() + Object().Forward() * glm::distance(boss.Position(), characterPosition) / 2.0f;
    // The view centres on a point 5 units in front of the boss, not on the boss itself.
    const Quat view = LookRotation(boss.Position() + boss.Forward() * 5.0f - eye);
    Tween::Move(cam->Object(), eye, 0.5f).SetEase(Ease::OutQuad).Unscaled();
    Tween::Rotate(cam->Object(), view, 0.5f).SetEase(Ease::OutQuad).Unscaled();
}

void CameraFollow::OnTileActivated(bool active, SceneObject& tile, bool isFinal) {
    if (CurrentGame->isBossLevel) return;
    const SceneObject* row = tile.Parent() ? tile.Parent()->Parent() : nullptr;
    // Measured in the space of the tile's grandparent, so z compares tiles along it whichever way
    // it is turned. A tile without one uses its world position.
    const Vec3 place = row ? row->InverseTransformPoint(tile.Position()) : tile.Position();
    const bool isFurthest = active && (!TargetPlatformToFollow || place.z > prevTargetPos.z);
    // An activated tile counts only if it is the first or lies further on: after one at z 15, one
    // at 12 is ignored. The final tile is taken regardless.
    if (!isFinal && !isFurthest) return;
    TargetPlatformToFollow = tile;
    // The height goes along the world's up, not the tile's, so a tilted tile doesn't lean the
    // rig's position.
    targetPos = PlaceBehind(tile, 0) + kUp * defCamPos.y;
    prevTargetPos = place;
}

void CameraFollow::OnBossChestGeneration(const Vec3& chest) {
    const Vec3 eye{chest.x, 10, chest.z - 15};
    Tween::Move(cam->Object(), eye, 1).SetEase(Ease::OutQuad).OnComplete([] {
        EventOnBossChestGenerationAnimation.Raise();
    });
    // The aim is worked out from where the camera will end, so it is exact only on arrival; the
    // turn takes 0.8 s and is done before the 1 s move.
    Tween::Rotate(cam->Object(), LookRotation(chest - eye), 0.8f).SetEase(Ease::OutQuad);
}

float CameraFollow::HeightAboveTarget() const { return Object().Position().y - (target ? target->Position().y : 0); }

void CameraFollow::FlyTo(const Pose& pose, float seconds, Ease ease) {
    Tween::MoveLocal(cam->Object(), pose.position, seconds).SetEase(ease).Unscaled();
    Tween::RotateLocal(cam->Object(), pose.eulers, seconds).SetEase(ease).Unscaled();
}

Tween CameraFollow::TweenFieldOfView(float to, float seconds) {
    // The tween belongs to the camera's object, so cancelling the tweens there ends it along with
    // the pose's.
    return Tween::Value(cam->Object(), cam->fieldOfView, to, seconds, [this](float fov) { cam->fieldOfView = fov; });
}

void CameraFollow::TweenFeverHeight(float from, float to) {
    // FollowTarget reads this field, so it takes the starting value now and not at the tween's
    // first step.
    currFeverModeHeight = from;
    AtFeverPace(Tween::Value(Object(), from, to, 1, [this](float height) { currFeverModeHeight = height; }));
}

}  // namespace hh
