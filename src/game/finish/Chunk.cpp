/*
 * Builds a run of multiplier tiles from pooled objects, spread over frames by a routine, and
 * closes it with an end object. The tiles are kept twice: typed for scoring, and as plain objects,
 * together with the end, for showing, hiding and returning. `Reset` belongs before a second
 * `Init`, because `Init` forgets the old objects without returning them to the pool.
 */
#include "game/finish/Chunk.h"

#include "game/base/ABTestManager.h"
#include "game/base/CurrentGame.h"
#include "game/base/ObjectPool.h"
#include "game/finish/IChunkEnd.h"
#include "game/finish/MultiplierWall.h"
#include "game/finish/ScoreMultiplierPlatform.h"
#include "game/progress/ScoreMultDetails.h"
#include "game/track/EnvironmentGenerator.h"

namespace hh {

void Chunk::Init(MultiplierChunkDataPtr data, const Vec3& startPos, SceneObject& parent, Action completeCB) {
    smps.clear();
    m_Platforms.clear();
    m_ChunkEnd = nullptr;
    StartRoutine(GenerateScoreMults(std::move(data), startPos, parent, std::move(completeCB)));
}

// The parameters are values, not references, because the routine goes on after `Init` has returned
// and the caller's arguments may be gone.
Routine Chunk::GenerateScoreMults(MultiplierChunkDataPtr data, Vec3 startPos, Ref<SceneObject> parent,
                                  Action completeCB) {
    const ScoreMultDetails shape = data->GetScoreMultDetails();
    const ScoreMultColor colors = GetScoreMultColor();
    const bool climbs = ABTestManager::Instance().EndGameVerticality;
    const bool hasArt = ABTestManager::Instance().CityScapes;
    // Offset from one tile to the next. With the default factor of 10, tile 3 of a climbing run
    // stands 30 above the start.
    const Vec3 step{0, climbs ? EndGameVerticalityFactor : 0, shape.platformLength};

    for (int i = 0; i < shape.totalMults; ++i) {
        const char* name = climbs ? "ScoreMultiplierPlatformV2" : "ScoreMultiplierPlatform";
        auto& tile = Place(name, startPos + step * static_cast<float>(i), *parent).Require<ScoreMultiplierPlatform>();
        // Runs from 0 to just under 1: of 10 tiles the last gets 0.9, so the end colour itself is
        // approached but not reached.
        const float along = static_cast<float>(i) / static_cast<float>(shape.totalMults);
        tile.Init({.index = i,
                   .totalMults = shape.totalMults,
                   .mult = shape.MultiplierAt(i),
                   .inactiveCol = Lerp(colors.inactiveStart, colors.inactiveEnd, along),
                   .activeCol = Lerp(colors.activeStart, colors.activeEnd, along),
                   .length = shape.platformLength,
                   .artData = hasArt ? &EnvironmentGenerator::Instance().GetCurrentArtData() : nullptr});
        smps.emplace_back(tile);
        co_await Wait::Frame();
    }

    // The end takes the place that the next tile would have had.
    GenerateEndObject(*data, startPos + step * static_cast<float>(shape.totalMults), *parent);
    m_IsActive = false;
    // In this cohort a finished chunk stays hidden until `Activate`. Hiding has to wait for the
    // end object, since only objects already listed are switched.
    if (ABTestManager::Instance().MultiplierWall) DisableAll();
    if (completeCB) completeCB();
}

void Chunk::GenerateEndObject(const MultiplierChunkData& data, const Vec3& position, SceneObject& parent) {
    const std::string name =
        ABTestManager::Instance().EndGameVerticality ? "ScoreMultiplierEndV2" : data.endObjectPoolId;
    // An object without an `IChunkEnd` still stays in `m_Platforms`, so `Reset` returns it too.
    m_ChunkEnd = Place(name, position, parent).Get<IChunkEnd>();
    if (!m_ChunkEnd) return;
    m_ChunkEnd->Init();
    if (m_ChunkEnd->Type() != EChunkEnd::WALL) return;
    // The reference casts throw on a mismatch. A wall therefore needs chunk data that also
    // implements `IBreakableWallData`.
    dynamic_cast<MultiplierWall&>(*m_ChunkEnd)
        .SendWallData(dynamic_cast<const IBreakableWallData&>(data).BreakableWallData());
}

SceneObject& Chunk::Place(std::string_view name, const Vec3& position, SceneObject& parent) {
    const Ref<SceneObject> object = ObjectPool::Instance().GetItemFromPool(GameTags::Misc, name);
    object->SetParent(&parent, SceneObject::Keep::LocalPose);
    object->SetLocalPosition(position);
    object->SetLocalRotation({});
    m_Platforms.push_back(object);
    return *object;
}

void Chunk::Reset() {
    // Comes first, so that no tile is laid after the lists are emptied.
    StopAllRoutines();
    smps.clear();
    m_ChunkEnd = nullptr;
    for (SceneObject* object : std::exchange(m_Platforms, {})) ObjectPool::Instance().ReturnItemToPool(object);
}

void Chunk::SetObjectsActive(bool active) {
    m_IsActive = active;
    for (const Ref<SceneObject>& object : m_Platforms) object->SetActive(active);
}

ScoreMultiplierPlatform* Chunk::GetBestMultiplierPlatform() const {
    ScoreMultiplierPlatform* best = nullptr;
    for (ScoreMultiplierPlatform* tile : smps) {
        // The first tile is taken lit or not; later ones must be lit and worth strictly more, so a
        // tie keeps the earlier tile. With worths 1, 2, 3 and the first two lit, the second wins.
        if (!best || (tile->IsActivated() && tile->GetMult() > best->GetMult())) best = tile;
    }
    return best;
}

IChunkEnd* Chunk::ChunkEnd() const { return m_ChunkEnd; }

const ScoreMultColor& Chunk::GetScoreMultColor() const {
    const bool isCurved = CurrentGame->isBonusLevel && ABTestManager::Instance().CurveMultiplier;
    return isCurved ? curveScoreMultColors : scoreMultColors;
}

}  // namespace hh
