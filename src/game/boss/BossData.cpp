/*
 * Reads the boss tiers from a data node, with each number checked against its range, and finds the
 * tier for a level. The search relies on the order that Read enforces.
 */
#include "game/boss/BossData.h"

#include "engine/core/DataNode.h"
#include "game/boss/BossLaneGenerator.h"

namespace hh {
namespace {

constexpr int kMaxRows = 100;
constexpr int kMaxColumns = 4;

BossData ReadBoss(const DataNode& node) {
    return {.level = node["level"].AsInt(1),
            .generationDistance = node["generationDistance"].AsPositive(),
            .maxRowCount = node["maxRowCount"].AsInt(BossLaneGenerator::kMinRowCount, kMaxRows),
            .minColumnCount = node["minColumnCount"].AsInt(1, kMaxColumns),
            .heightDifficultyValue = node["heightDifficultyValue"].AsPositive(),
            .forceDifficultyValue = node["forceDifficultyValue"].AsFloat(0, 1),
            .chestData = {node["chestMultiplier"].AsPositive()},
            .material = Material::Shared(node["material"].AsName()),
            .outfit = node["outfit"].AsInt(0)};
}

}  // namespace

BossDatas BossDatas::Read(const DataNode& node) {
    BossDatas datas{{node["yOffset"].AsPositive(), node["distance"].AsPositive()}, {}};
    auto& bosses = datas.m_BossDatas;
    for (const DataNode& item : node["bosses"].NonEmptyItems()) {
        BossData boss = ReadBoss(item);
        // Equal levels are refused too, so no two tiers start at the same level.
        if (!bosses.empty() && boss.level <= bosses.back().level) item["level"].Fail("must be above the one before");
        bosses.push_back(std::move(boss));
    }
    return datas;
}

const BossData& BossDatas::GetBossDataByLevel(int level) const {
    // Finds the first tier above the level and steps back one. With tiers from 1, 5 and 10, level
    // 7 finds 10 and gets 5. If even the first tier is above the level, there is nothing to step
    // back to, and the first is used.
    const auto later = std::ranges::upper_bound(m_BossDatas, level, {}, &BossData::level);
    return later == m_BossDatas.begin() ? m_BossDatas.at(0) : *std::prev(later);
}

}  // namespace hh
