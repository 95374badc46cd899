/*
 * Parses the multiplier chunks and turns each kind into the tile layout that a chunk builds. The
 * cohort picks one of two lists at load time, while the kind of level decides at each lookup
 * between that list and the bonus chunk. Layouts are computed on request, so upgrades bought after
 * loading still count.
 */
#include "game/finish/MultiplierChunkData.h"

#include "engine/core/DataNode.h"
#include "game/base/ABTestManager.h"
#include "game/base/CurrentGame.h"
#include "game/finish/IChunkEnd.h"
#include "game/finish/MultiplierWall.h"
#include "game/progress/GameDataManager.h"
#include "game/progress/IncrementalManager.h"
#include "game/progress/ScoreMultDetails.h"
#include "game/track/Prefab.h"

namespace hh {
namespace {

constexpr int kMaxTiles = 1000;

// Reads the fields that the bonus and wall kinds share. `args` go to the constructor, because wall
// data has to exist when its chunk is made.
template <class Data, class... Args>
std::shared_ptr<Data> ReadCurved(const DataNode& node, const Args&... args) {
    auto data = std::make_shared<Data>(args...);
    data->baseValue = node["baseValue"].AsPositive();
    data->curveValue = node["curveValue"].AsCurve();
    data->platformLength = node["platformLength"].AsPositive();
    return data;
}

std::shared_ptr<MultiplierChunkData> ReadShape(const DataNode& node) {
    const std::string kind = node["kind"].AsString();
    if (kind == "Incremental") return std::make_shared<IncrementalMultiplierChunkData>();
    if (kind == "Boss") return std::make_shared<BossChunkData>();
    if (kind == "Bonus") {
        auto bonus = ReadCurved<BonusLevelMultiplierChunk>(node);
        bonus->scoreMultiplierBaseCount = node["scoreMultiplierBaseCount"].AsInt(1, kMaxTiles);
        return bonus;
    }
    // The other kinds have returned by now, so what follows reads a wall.
    if (kind != "Wall") node["kind"].Fail("unknown kind \"" + kind + "\"");
    auto wall = ReadCurved<MultiplierWallChunkData>(node, BreakableWallData(node["wall"]));
    wall->count = node["count"].AsInt(1, kMaxTiles);
    return wall;
}

MultiplierChunkDataPtr ReadChunk(const DataNode& node) {
    auto data = ReadShape(node);
    // Returns what is wrong with the template, or an empty text if it will do. A `MultiplierWall`
    // is accepted for the kind "Wall" only, since the other kinds carry no wall data to send it.
    const auto check = [&](const SceneObject& root) {
        if (root.Get<MultiplierWall>() && node["kind"].AsString() != "Wall") return "wall data in a chunk of this kind";
        return root.Get<IChunkEnd>() ? "" : "IChunkEnd";
    };
    data->endObjectPoolId = Prefab::Read(node["endObjectPoolId"], check).name;
    return data;
}

std::vector<MultiplierChunkDataPtr> ReadChunks(const DataNode& list) {
    std::vector<MultiplierChunkDataPtr> chunks;
    for (const DataNode& item : list.NonEmptyItems()) chunks.push_back(ReadChunk(item));
    return chunks;
}

}  // namespace

ScoreMultDetails IncrementalMultiplierChunkData::GetScoreMultDetails() const {
    return IncrementalManager::Instance().GetScoreMultDetails();
}

ScoreMultDetails BonusLevelMultiplierChunk::GetScoreMultDetails() const {
    // Each upgrade level adds a tile: a base of 20 at level 3 gives 23. A negative level counts as
    // 0, and the sum saturates instead of overflowing.
    const int upgradeLevel = std::max(GameDataManager::Instance().GetGameUpgradesData().MaxScoreLevel, 0);
    return {baseValue, curveValue, SaturatingAdd(scoreMultiplierBaseCount, upgradeLevel), 0, platformLength};
}

ScoreMultDetails MultiplierWallChunkData::GetScoreMultDetails() const {
    return {baseValue, curveValue, count, 0, platformLength};
}

ScoreMultDetails BossChunkData::GetScoreMultDetails() const { return {}; }

MultiplierChunkDatas MultiplierChunkDatas::Read(const DataNode& node) {
    // Both lists are read, so that a fault shows in every cohort.
    auto plain = ReadChunks(node["chunks"]);
    auto walled = ReadChunks(node["multiplierWallChunks"]);
    // Only the chosen list is moved out; the other is dropped on return.
    return {std::move(ABTestManager::Instance().MultiplierWall ? walled : plain), ReadChunk(node["bonusChunk"])};
}

// Boss levels share the bonus chunk and ignore `index`. So do bonus levels in the curve cohort;
// other bonus levels use the list.
const MultiplierChunkDataPtr& MultiplierChunkDatas::GetMultiplierChunkDataByIndex(int index) const {
    const bool isCurvedBonus = CurrentGame->isBonusLevel && ABTestManager::Instance().CurveMultiplier;
    if (CurrentGame->isBossLevel || isCurvedBonus) return m_BonusChunkDatas;
    // `at` throws past the end, and also for a negative index, which the cast turns into a huge
    // one.
    return m_MultiplerChunkDatas.at(static_cast<std::size_t>(index));
}

}  // namespace hh
