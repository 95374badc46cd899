/*
 * Gives a platform its lamps, checkpoints, power-up and pickups for one stay on the track, and
 * hands them back when it ends. `Initialize` places what is needed from the start, while
 * checkpoints are added on request. From then on a follower drives it by world z: the lamps and
 * checkpoints answer as their distances are passed, and the end of the spline raises the shared
 * event. `OnUpdate` pools the platform once the character is far enough past it, and
 * `ResetToDefaults` must empty the patterns before the next `Initialize`.
 */
#include "game/track/PlatformV2.h"

#include "game/base/ABTestManager.h"
#include "game/base/CurrentGame.h"
#include "game/base/ObjectPool.h"
#include "game/boss/BossLaneGenerator.h"
#include "game/flow/GameManager.h"
#include "game/runner/PowerUp.h"
#include "game/runner/PowerUpsManager.h"
#include "game/runner/ScoringSystem.h"
#include "game/track/Checkpoint.h"
#include "game/track/EnvironmentGenerator.h"
#include "game/track/PathLight.h"
#include "game/track/PickupGenerator.h"
#include "game/track/SplineHelper.h"

namespace hh {
namespace {

constexpr float kReturnDistance = 15;
/// Every other platform stands its art this much further out, so that the skyline has depth.
constexpr float kFarArtOffset = 75;

constexpr float kPathLightHeight = 0.5f;
/// A longer platform lights its lamps half way along instead of at its start.
constexpr float kLongPlatform = 80;

constexpr float kCheckpointYaw = 15;
constexpr float kFlagRaiseShare = 0.6f;

template <class T>
void ReturnAll(const std::vector<Ref<T>>& items) {
    // An empty reference is skipped, so a list may hold items that are already gone.
    for (const auto& item : items) {
        if (item) ObjectPool::Instance().ReturnItemToPool(&item->Object());
    }
}

}  // namespace

// The type is stored first because the power-up and lamp steps choose by it. The lamp index goes
// back to 0 to match the pattern list, which `ResetToDefaults` has emptied.
void PlatformV2::Initialize(const SplinePlatformDetails& details) {
    platformType = details.platformType;
    JoinTrack(details);
    isInit = true;
    for (const auto& pug : pugs) pug->Init();
    m_CurrentPathLightIndex = 0;
    if (details.setDirty) mainSpline->ForceDirtySpline();
    PlaceRoadsideArt(details, details.platformNumber % 2 == 0 ? kFarArtOffset : 0);
    m_BossLaneGenerator = Object().Get<BossLaneGenerator>();
    if (m_BossLaneGenerator) m_BossLaneGenerator->Init(*mainSpline);

    const auto& flags = ABTestManager::Instance();
    if (flags.PowerUps) PlacePowerUp();
    if (flags.ComboScore && platformType != PlatformType::ColorChanger) GeneratePathLights();
}

void PlatformV2::RegisterPickupGenerator(PickupGenerator& pug) {
    // A generator that registers twice is kept once, so `Initialize` and `ResetToDefaults` handle
    // it a single time.
    if (std::find(pugs.begin(), pugs.end(), &pug) == pugs.end()) pugs.emplace_back(pug);
}

// Every refusal comes before the pool is asked, so no power-up is taken out that would not be
// placed.
void PlatformV2::PlacePowerUp() {
    if (platformType == PlatformType::ColorChanger || platformType == PlatformType::Finish) return;
    auto& powerUps = PowerUpsManager::Instance();
    if (!powerUps.CanShowPowerUp(GetPlatformNumber(), platformType)) return;
    const PowerUpData* data = powerUps.GetPowerUpData(platformType);
    if (!data) return;

    auto& powerUp = ObjectPool::Instance().Take<PowerUp>(data->itemTemplate.tag, data->itemTemplate.name);
    powerUp.Object().SetPosition(mainSpline->GetStartJoint().Position);
    powerUp.Init(*data);
}

Vec3 PlatformV2::EndCorner(float side) const {
    const SplineResult end = mainSpline->GetEvaluatedResult(1);
    // A side of 0 gives the middle of the road. With a size of 8, sides 1 and -1 lie 4 units from
    // it.
    return Object().InverseTransformPoint(end.position) + end.right * (side * end.size / 2);
}

void PlatformV2::GeneratePathLights() {
    const float length = GetLength();
    PathLightPattern& pattern = m_PathLightPatterns.emplace_back();
    // At z 200, a platform 100 long lights its lamps at 250, while one exactly 80 long still
    // lights them at 200.
    pattern.worldDistance = Object().Position().z + (length > kLongPlatform ? length / 2 : 0);
    for (const float side : {1.0f, -1.0f}) {
        auto& light = ObjectPool::Instance().Take<PathLight>(GameTags::Misc, "PathLights");
        light.Object().SetParent(&Object());
        const Vec3 position = EndCorner(side) + kUp * kPathLightHeight;
        // Each lamp faces the middle of the road's end. The target has no added height, so the
        // lamp also looks slightly downwards.
        light.Init(position, LookRotation(EndCorner(0) - position));
        pattern.pathLights.emplace_back(light);
    }
}

void PlatformV2::UpdatePathLights(float worldDistance) {
    // This covers both a platform without lamps and one whose lamps are already lit. Advancing the
    // index below is what lights each pattern only once.
    if (m_CurrentPathLightIndex >= m_PathLightPatterns.size()) return;
    const PathLightPattern& pattern = m_PathLightPatterns[m_CurrentPathLightIndex];
    if (worldDistance < pattern.worldDistance) return;
    for (const auto& light : pattern.pathLights) light->Activate(ScoringSystem::Instance().ComboStep());
    ++m_CurrentPathLightIndex;
}

void PlatformV2::GenerateCheckpoints() {
    // The old checkpoints go back first, so a repeated call replaces the pair instead of adding to
    // it.
    ReturnAll(std::exchange(m_CheckpointPattern, {}).checkpoints);
    // At z 100 with a length of 50, the checkpoints answer from z 130 on.
    m_CheckpointPattern.worldDistance = Object().Position().z + GetLength() * kFlagRaiseShare;
    for (const float side : {1.0f, -1.0f}) {
        auto& checkpoint = ObjectPool::Instance().Take<Checkpoint>(GameTags::Misc, "Checkpoint");
        checkpoint.Object().SetParent(&Object());
        // The sign of the side mirrors the pair: the right one turns by -15 degrees and the left
        // one by 15.
        checkpoint.Init(EndCorner(side), AngleAxis(-side * kCheckpointYaw, kUp));
        m_CheckpointPattern.checkpoints.emplace_back(checkpoint);
    }
}

void PlatformV2::UpdateCheckPoints(float worldDistance) {
    // No index is kept here as it is for the lamps, so `OnCheckpointReached` is called again on
    // each update past this distance. Without checkpoints the loop has nothing to do.
    if (worldDistance < m_CheckpointPattern.worldDistance) return;
    for (const auto& checkpoint : m_CheckpointPattern.checkpoints) checkpoint->OnCheckpointReached();
}

void PlatformV2::OnEndSplineReached() {
    if (HasCheckpoints()) EventOnCheckpointReached.Raise();
}

void PlatformV2::OnBossGenerationDelayReached(float percent, BlockColor color, const Vec3& position,
                                              const GenerationData& data) {
    if (m_BossLaneGenerator) m_BossLaneGenerator->GenerateLanes(percent, color, position, data);
}

void PlatformV2::OnUpdate() {
    // `SplineFollowerHelper::SetSpline` sets the current number for the character alone, so the
    // platform it stands on and those ahead are never returned here.
    if (!isInit || GetPlatformNumber() >= CurrentGame->currPlatformNumber) return;
    const SceneObject* player = GameManager::Instance().LocalPlayer();
    if (!player) return;
    _offsetFromPlayer = glm::distance(mainSpline->GetEndJoint().Position, player->Position());
    if (_offsetFromPlayer <= kReturnDistance) return;

    // Cleared before the return, so that a later update cannot return the same platform again.
    isInit = false;
    ObjectPool::Instance().ReturnItemToPool(&Object(), [platform = Ref<SceneObject>(Object())] {
        EnvironmentGenerator::Instance().ReturnEnvBlock(*platform);
    });
}

// The lamp and checkpoint lists are swapped for empty ones as their items go back, so the next use
// starts without old distances. `pugs` keeps its entries: the generators only give up their
// pickups, and the next `Initialize` starts them again.
void PlatformV2::ResetToDefaults() {
    _offsetFromPlayer = 0;
    isInit = false;
    for (const auto& pattern : std::exchange(m_PathLightPatterns, {})) ReturnAll(pattern.pathLights);
    for (const auto& pug : pugs) pug->ReturnPickupsToPool();
    SplinePlatform::ResetToDefaults();
    ReturnAll(std::exchange(m_CheckpointPattern, {}).checkpoints);
}

}  // namespace hh
