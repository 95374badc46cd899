/*
 * Builds what lies beyond the finish line and turns the end of a run into a multiplier.
 * GenerateMultiplierChunks lays the chunks one behind another, and events from the walls move the
 * current index along them. After a kick, WaitForStackFallAndProcess counts down two waits that
 * other events can change through m_Level, then reports the best tile of the current chunk. A boss
 * level takes another path: the boss's fall brings a chest, and opening it reports the multiplier.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/base/ABTestManager.h"
#include "game/base/CurrentGame.h"
#include "game/base/KOB_Utilities.h"
#include "game/base/ObjectPool.h"
#include "game/boss/BossChest.h"
#include "game/boss/BossController.h"
#include "game/boss/BossManager.h"
#include "game/boss/BossMultiplierEnd.h"
#include "game/finish/Chunk.h"
#include "game/finish/MultiplierWall.h"
#include "game/finish/ScoreMultiplierEnd.h"
#include "game/finish/ScoreMultiplierPlatform.h"
#include "game/flow/GameManager.h"
#include "game/progress/ScoreMultDetails.h"
#include "game/runner/PlayerController.h"
#include "game/track/EnvironmentGenerator.h"

namespace hh {
namespace {

// Seconds.
constexpr float kWaitAfterTileLit = 1;
constexpr float kWaitAfterEndZoneHit = 2.5f;
constexpr float kResultPause = 1;

/// A taller stack takes longer to come to rest.
float SettlingTime(int stackCount) {
    // The line runs from 4 seconds at 50 pieces to 9 seconds at 150, so 100 pieces give 6.5
    // seconds.
    return KOB_Utilities::GetLinearlyInterpolatedYForX(static_cast<float>(stackCount), 50, 4, 150, 9, false);
}

/// Gives the boss something to fall into, at the head of the row. Returns its length.
float PlaceBossPool(SceneObject& row) {
    auto& pool = ObjectPool::Instance().Take<BossMultiplierEnd>(GameTags::Misc, "BossMultiplierEnd");
    pool.Object().SetParent(&row, SceneObject::Keep::LocalPose);
    pool.Init();
    return pool.GetSize();
}

}  // namespace

void EnvironmentGenerator::ListenToFinish() {
    PlayerController::onStackKicked.Subscribe(this, [this](int stackCount) {
        // Boss levels are left out because their result comes through OnChestOpened; a second
        // report would process the score twice.
        if (m_Level.canGen && !CurrentGame->isBossLevel) StartRoutine(WaitForStackFallAndProcess(stackCount));
    });
    // The wait is set and not added to, so each newly lit tile starts the full second again.
    ScoreMultiplierPlatform::onScoreMultPlatformAcitvated.Subscribe(
        this, [this](bool, SceneObject&, bool) { m_Level.endGameExtraWait = kWaitAfterTileLit; });
    ScoreMultiplierEnd::onScoreMultEndNewTileEntered.Subscribe(this, [this] {
        m_Level.endGameExtraWait = kWaitAfterEndZoneHit;
        // Reaching the end zone cuts the main wait short, and only the extra wait remains.
        m_Level.endGameWait = 0;
    });
    MultiplierWall::EventOnBreak.Subscribe(this, [this](int) { SetCurrentChunkIndex(m_CurrentChunkIndex + 1); });
    BossController::EventOnFallComplete.Subscribe(this, &EnvironmentGenerator::GenerateBossChest);
}

Routine EnvironmentGenerator::GenerateMultiplierChunks() {
    co_await Wait::EndOfFrame();
    ObjectPool& pool = ObjectPool::Instance();
    const Ref<SceneObject> row = pool.GetItemFromPool(GameTags::EnvBlock, "PlatformEmpty");
    row->SetParent(&Object());
    // The last platform loaded is the finish, so the row starts where the finish ends.
    PlaceAtTrackEnd(*row);

    // `z` is where the next chunk starts within the row. On a boss level the pool comes first and
    // pushes the chunks back by its length.
    float z = CurrentGame->isBossLevel ? PlaceBossPool(*row) : 0;
    for (int i = 0; i < m_MultiplierChunkDatas.ChunkCount(); ++i) {
        const Ref<Chunk> chunk = pool.Take<Chunk>(GameTags::Misc, "ScoreMultChunk");
        chunk->Object().SetParent(row);
        chunk->Object().SetLocalPosition({0, 0, z});
        chunk->Object().SetLocalRotation({});

        const MultiplierChunkDataPtr data = m_MultiplierChunkDatas.GetMultiplierChunkDataByIndex(i);
        const ScoreMultDetails details = data->GetScoreMultDetails();
        // Set before Init, because the callback that clears it may run within that call. Set
        // afterwards, it could stay set and the loop below would never end.
        m_UnfinishedChunk = chunk;
        chunk->Init(data, {}, chunk->Object(), [this] { m_UnfinishedChunk = nullptr; });
        while (m_UnfinishedChunk) co_await Wait::Frame();

        // The next chunk starts after all tiles of this one and its end piece, if it has one: ten
        // tiles of length 4 move it on by 40.
        z += details.platformLength * static_cast<float>(details.totalMults);
        if (const IChunkEnd* end = chunk->ChunkEnd()) z += end->GetSize();
        // A chunk joins the list only when it is complete, so the index can never point at one
        // still being built.
        m_MultiplierChunks.push_back(chunk);
        co_await Wait::Frame();
    }

    SetCurrentChunkIndex(0);
    // With walls, the second chunk is activated ahead of time, before the first wall is broken.
    if (ABTestManager::Instance().MultiplierWall && m_MultiplierChunks.size() > 1) m_MultiplierChunks[1]->Activate();
}

void EnvironmentGenerator::SetCurrentChunkIndex(int index) {
    if (m_MultiplierChunks.empty()) return;
    // An index past the end stays on the last chunk: with three chunks, 3 becomes 2. The chunk may
    // already be active, hence the check below.
    m_CurrentChunkIndex = std::clamp(index, 0, static_cast<int>(m_MultiplierChunks.size()) - 1);
    Chunk& chunk = *m_MultiplierChunks[static_cast<std::size_t>(m_CurrentChunkIndex)];
    if (!chunk.IsActive()) chunk.Activate();
}

void EnvironmentGenerator::ResetChunks() {
    // A chunk whose building was cut short is not in the list yet; it is added here so that it
    // goes back to the pool too.
    if (m_UnfinishedChunk) m_MultiplierChunks.push_back(std::exchange(m_UnfinishedChunk, nullptr));
    for (const Ref<Chunk>& chunk : std::exchange(m_MultiplierChunks, {})) {
        chunk->Reset();
        ObjectPool::Instance().ReturnItemToPool(&chunk->Object());
    }
    m_CurrentChunkIndex = 0;
}

// The extra wait does not run down during the main one, so a tile lit while the stack is still
// settling gets its full time afterwards. Events may raise either value between frames, which is
// why both live in m_Level.
Routine EnvironmentGenerator::WaitForStackFallAndProcess(int stackCount) {
    m_Level.endGameWait = SettlingTime(stackCount);
    while (m_Level.endGameWait > 0) {
        co_await Wait::Frame();
        m_Level.endGameWait -= Time::Delta();
    }
    while (m_Level.endGameExtraWait > 0) {
        co_await Wait::Frame();
        m_Level.endGameExtraWait -= Time::Delta();
    }

    ScoreMultiplierPlatform* best = nullptr;
    if (!m_MultiplierChunks.empty()) {
        best = m_MultiplierChunks[static_cast<std::size_t>(m_CurrentChunkIndex)]->GetBestMultiplierPlatform();
    }
    // Without a best tile the multiplier is 1, so the level still reaches its result.
    const float multiplier = best ? best->GetMult() : 1;
    if (best) {
        best->ShowFinalActivated();
    } else {
        Log::Error("No best SMP found");
    }
    // Real seconds keep this pause the same length when game time is slowed or stopped, unlike the
    // two waits above.
    co_await Wait::RealSeconds(kResultPause);
    GameManager::Instance().ProcessScoreMult(multiplier);
}

// There must be a current boss, as its data fills the chest. Listeners are told only after the
// chest has been set up.
void EnvironmentGenerator::GenerateBossChest(const Vec3& position) {
    const Ref<BossController> boss = BossManager::Instance().CurrentBoss();
    ObjectPool::Instance().Take<BossChest>(GameTags::Misc, "BossChest").Init(position, boss->ChestData());
    EventOnBossChestGeneration.Raise(position);
}

void EnvironmentGenerator::OnChestOpened(float multiplier) {
    BossManager::Instance().ReturnCurrentBoss();
    GameManager::Instance().ProcessScoreMult(multiplier);
}

}  // namespace hh
