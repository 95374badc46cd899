/*
 * Carries an object along a chain of platform splines, with an offset from the road's centre. The
 * engine's follower reports movement and spline ends: movement eases the object towards its target
 * in manual mode, and an end leads to the next platform's spline. `SetSpline` enters a spline at
 * its start, whereas `BlendToSpline` joins one at the nearest point. The platform being followed
 * is cached, so that world distances and the end of the road can be passed on to it.
 */
#include "game/track/SplineFollowerHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/spline/SplineFollower.h"
#include "game/base/CurrentGame.h"
#include "game/base/KOB_Utilities.h"
#include "game/runner/PlayerController.h"
#include "game/track/PlatformV2.h"
#include "game/track/SplineHelper.h"

namespace hh {
namespace {

// The shares of the way to the target that a second would cover.
constexpr float kMoveRate = 15;
constexpr float kTurnRate = 30;

// In seconds, how long further blends are refused after a fallback.
constexpr float kFallBackBlendDelay = 0.5f;

void WarnOfMissingSpline(const SplineHelper* current) {
    std::string name = "none";
    std::string platformName;
    if (current) {
        name = current->Object().Name();
        if (const ISplinePlatform* platform = current->AttatchedPlatform()) {
            platformName = platform->GetGameObject().Name();
        } else if (const SceneObject* parent = current->Object().Parent()) {
            platformName = "No attached platform but parent is: " + parent->Name();
        }
    }
    Log::Warning("Set spline null, Curr Spline Helper: {} Attached Platform: {}", name, platformName);
}

}  // namespace

void SplineFollowerHelper::OnEnable() {
    Listen(follower->endReached, &SplineFollowerHelper::OnEndReached);
    Listen(follower->moved, &SplineFollowerHelper::OnFollowerMoved);
}

// The order matters: `isPlayer` decides whether `SetSpline` records the platform number, and
// `UpdateCurrentPlatform` reads the spline that `SetSpline` stores.
void SplineFollowerHelper::Init(SplineHelper* spline) {
    isPlayer = Object().Get<PlayerController>() != nullptr;
    SetSpline(spline);
    UpdateCurrentPlatform();
    StopFollow();
    isInit = true;
    baseOffset = {};
    m_NextBlendTime = 0;
}

void SplineFollowerHelper::ResetToDefaults() {
    isInit = false;
    manualFollow = false;
    currSplineHelper = nullptr;
}

void SplineFollowerHelper::SetSpline(SplineHelper* spline) {
    // Without a next spline the follower stays on the current one, which `SetDistance` relies on
    // to notice that the road has ended.
    if (!spline) {
        WarnOfMissingSpline(currSplineHelper);
        return;
    }
    PlaceOn(*spline, 0);
    const ISplinePlatform* platform = spline->AttatchedPlatform();
    // Only the character moves this number. `PlatformV2::OnUpdate` compares against it to find the
    // platforms left behind.
    if (platform && isPlayer) CurrentGame->currPlatformNumber = platform->GetPlatformNumber();
}

// Refused for a null spline, for the current one and until the last blend's delay has passed.
// Unlike `SetSpline`, it changes neither the current platform number nor `m_CurrentPlatform`.
void SplineFollowerHelper::BlendToSpline(SplineHelper* spline, float delay) {
    if (!spline || currSplineHelper == spline || Time::Now() < m_NextBlendTime) return;
    m_NextBlendTime = Time::Now() + delay;

    const Vec3 position = Object().Position();
    const SplineSample nearest = spline->spline->Project(position);
    const float dx = position.x - nearest.position.x;
    const float side = KOB_Utilities::GetLeftOrRight(nearest.forward, Normalized({dx, 0, 0}), nearest.up);
    // The sideways gap becomes the offset, so the object is not pulled to the new road's centre.
    // Only world x is measured; `side` supplies the sign relative to the spline's direction.
    baseOffset = offset = {std::abs(dx) * side, 0, 0};
    PlaceOn(*spline, nearest.percent);
    onSplineSwitched.Raise(spline);
}

void SplineFollowerHelper::PlaceOn(SplineHelper& spline, double percent) {
    currSplineHelper = spline;
    follower->SetSpline(spline.spline);
    follower->SetPercent(percent);
    MeasureWidth(follower->Sample());
}

void SplineFollowerHelper::MeasureWidth(const SplineSample& sample) {
    // Kept at 0 or more because `SetRawOffset` clamps between its negative and itself, and
    // `std::clamp` needs the lower bound not to exceed the upper.
    maxXOffset = std::max(0.0f, sample.size / 2 - kEdgeMargin);
}

void SplineFollowerHelper::OnEndReached() {
    if (!currSplineHelper) return;
    const ISplinePlatform* platform = currSplineHelper->AttatchedPlatform();
    if (!platform) {
        FallBackToMainPath();
        return;
    }
    // The platform being left must hear of it before `UpdateCurrentPlatform` replaces the pointer.
    if (m_CurrentPlatform) m_CurrentPlatform->OnEndSplineReached();
    SetSpline(platform->GetNextSpline());
    UpdateCurrentPlatform();
}

void SplineFollowerHelper::FallBackToMainPath() {
    const SceneObject& path = currSplineHelper->Object();
    Log::Warning("Follower end reached attached platform null! Curr spline helper name: {}", path.Name());
    // A side path may have no platform attached yet sit under one in the scene, so the parents are
    // searched. If none is found, the follower stays where it is.
    const auto* platform = KOB_Utilities::GetComponentForTypeInParent<ISplinePlatform>(path);
    if (!platform) return;
    Log::Warning("Falling back to main path's spline - {}", platform->GetGameObject().Name());
    // The end is reported once, so a blend refused here would strand the follower.
    m_NextBlendTime = 0;
    BlendToSpline(platform->GetMainSpline(), kFallBackBlendDelay);
}

void SplineFollowerHelper::UpdateCurrentPlatform() {
    const ISplinePlatform* platform = currSplineHelper ? currSplineHelper->AttatchedPlatform() : nullptr;
    // Null for a platform that is not a `PlatformV2`; distance updates and the end notice are then
    // skipped.
    m_CurrentPlatform = platform ? platform->GetGameObject().Get<PlatformV2>() : nullptr;
}

void SplineFollowerHelper::StartFollow(float speed, bool isManual) {
    manualFollow = isManual;
    // In manual mode the follower only advances along the spline, and `Approach` places the
    // object, which is how the offset takes effect.
    follower->appliesPosition = follower->appliesRotation = !isManual;
    follower->follow = true;
    follower->speed = speed;
}

void SplineFollowerHelper::StopFollow() {
    follower->follow = false;
    manualFollow = false;
}

void SplineFollowerHelper::SetFollowSpeed(float speed) { follower->speed = speed; }

void SplineFollowerHelper::SetRawOffset(const Vec3& rawOff) {
    offset = rawOff;
    // Only x is limited, by the width at the last measurement; y and z pass through unchanged.
    offset.x = std::clamp(offset.x, -maxXOffset, maxXOffset);
}

// The offset is cleared before the update, since `ForceUpdate` places the object by it.
void SplineFollowerHelper::ResetSpline(double percent) {
    follower->SetPercent(percent);
    offset = {};
    ForceUpdate();
}

void SplineFollowerHelper::SetPercent(double percent) { follower->SetPercent(percent); }

void SplineFollowerHelper::SetDistance(float distance) {
    follower->SetDistance(distance);
    // A next spline is entered at 0, which ends the loop, but a fallback blend may land on another
    // end and need a further pass. An unchanged spline means there is nowhere to go, and without
    // the break the loop would never finish.
    while (follower->Percent() >= 1) {
        const SplineHelper* before = currSplineHelper;
        OnEndReached();
        if (currSplineHelper == before) break;
    }
}

// Full shares put the object on its target at once, with no easing.
void SplineFollowerHelper::ForceUpdate() { Approach(1, 1); }

void SplineFollowerHelper::OnFollowerMoved() {
    // A frame of 0.02 seconds covers 0.3 of the remaining way and 0.6 of the remaining turn.
    if (isInit && manualFollow) Approach(Time::Delta() * kMoveRate, Time::Delta() * kTurnRate);
}

void SplineFollowerHelper::Approach(float moveShare, float turnShare) {
    const SplineSample sample = follower->Sample();
    // Measured at each move because the road's size may vary along the spline, and the next
    // `SetRawOffset` clamps to it.
    MeasureWidth(sample);
    const Vec3 target = sample.position + sample.right * offset.x + sample.up * offset.y + sample.forward * offset.z;
    Object().SetPosition(Lerp(Object().Position(), target, moveShare));
    Object().SetRotation(Slerp(Object().Rotation(), sample.Rotation(), turnShare));
}

void SplineFollowerHelper::UpdatePercentage(float worldDistance) {
    if (!m_CurrentPlatform) return;
    m_CurrentPlatform->UpdatePathLights(worldDistance);
    m_CurrentPlatform->UpdateCheckPoints(worldDistance);
}

double SplineFollowerHelper::GetPercent() const { return follower->Percent(); }

Vec3 SplineFollowerHelper::GetSplinePos() const { return follower->Sample().position; }

// Needs a current spline: `ResetToDefaults` clears it, and there is no null test here.
Vec3 SplineFollowerHelper::GetSplinePosAtPercent(float percent) const {
    return currSplineHelper->GetEvaluatedResult(percent).position;
}

}  // namespace hh
