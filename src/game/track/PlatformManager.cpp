/*
 * Chooses the platforms of a level one after another. `Init` reads the tables, `LoadDatas` then
 * prepares them for the player's level, and only after that can `GetPlatform` and
 * `GetColorChanger` be called. Ordinary platforms come from a list of 100 slots, which loses a
 * type once its limit is reached. Gates are drawn straight from their group and leave the counts
 * and intervals alone.
 */
#include "game/track/PlatformManager.h"

#include "engine/core/DataNode.h"
#include "engine/core/Log.h"
#include "game/base/ABTestManager.h"
#include "game/base/CurrentGame.h"
#include "game/base/KOB_Utilities.h"
#include "game/base/ObjectPool.h"
#include "game/progress/GameDataManager.h"

namespace hh {
namespace {

// A bonus level takes only kinds marked for it, even if it is also a boss level; a boss level
// takes any kind.
bool SuitsLevelKind(const PlatformData& data) {
    if (CurrentGame->isBonusLevel) return data.bonusLevel;
    return CurrentGame->isBossLevel || data.normalLevel;
}

/// A draw only where there is a choice.
const Prefab& PickPrefab(const std::vector<ChancedPrefab>& prefabs) {
    if (prefabs.size() == 1) return prefabs.front().prefab;
    std::vector<RandomValueChance> chances;
    chances.reserve(prefabs.size());
    // The id is the entry's index, since the size is read before the entry is added.
    for (const ChancedPrefab& entry : prefabs) chances.push_back({static_cast<int>(chances.size()), entry.chance});
    return prefabs[static_cast<std::size_t>(KOB_Utilities::GetIdOfValueChances(chances))].prefab;
}

}  // namespace

void PlatformManager::Init(Action callBack) {
    const DataNode file = DataNode::Load("Tuning/Platforms.json");
    const PlatformKinds kinds(file["kinds"]);
    m_fallbackPlatformData = kinds.Find(file["fallback"]);
    m_defaultCollection = PlatformCollectionData::Read(file["default"], kinds);
    m_RiskRewardCollection = PlatformCollectionData::Read(file["riskReward"], kinds);
    FinishInit(callBack);
}

void PlatformManager::LoadDatas() {
    LoadData(ABTestManager::Instance().RiskReward ? m_RiskRewardCollection : m_defaultCollection);
}

void PlatformManager::LoadData(const PlatformCollectionData& collection) {
    const int level = GameDataManager::Instance().GetPlayerLevel();
    // This pointer and the group below point into `collection`, which must stay in place while the
    // level is being built.
    m_CurrentCollectionData = &collection;
    m_ColorChangerGroupData =
        FindGroupForLevel(collection.colorChangerPlatformCollection.colorChangerPlatformGroups, level);
    m_currPlatformCountDict.clear();
    m_currPlatformIntervalDict.clear();

    m_currPlatformsList.clear();
    if (const PlatformGroupData* group = FindGroupForLevel(collection.platformGroups, level)) {
        for (const auto& [data, chance] : group->platforms) {
            // A chance of 30 fills 30 slots, so an even draw over the list respects the chances.
            m_currPlatformsList.insert(m_currPlatformsList.end(), static_cast<std::size_t>(chance), data);
        }
    }
    // A group's chances already fill the list. Without a group for this level, all 100 slots
    // become the fallback.
    m_currPlatformsList.resize(kTotalChance, m_fallbackPlatformData);
}

PlatformManager::Pick PlatformManager::GetPlatform(int platformCount) {
    PlatformDataPtr data = Extensions::Random(m_currPlatformsList);
    // A refused kind is replaced, not drawn again, and the fallback itself is not tested.
    if (!IsAllowed(*data, platformCount)) data = m_fallbackPlatformData;
    // Recorded after the replacement, so it is the type actually laid that starts a new interval.
    m_currPlatformIntervalDict[data->type] = platformCount;
    CountPick(*data);
    return {data->type, &PickPrefab(data->prefabs).Take()};
}

bool PlatformManager::IsAllowed(const PlatformData& data, int platformCount) {
    // With an interval of 2 and the last pick at 5, platform 7 is refused and 8 is allowed. A type
    // not yet picked counts from 0.
    const int sinceLastPick = platformCount - m_currPlatformIntervalDict[data.type];
    return SuitsLevelKind(data) && platformCount >= data.canShowAfterPlatforms &&
           (data.minInterval == 0 || sinceLastPick > data.minInterval);
}

void PlatformManager::CountPick(const PlatformData& data) {
    // Counted by type, so kinds that share a type share the count.
    const int count = ++m_currPlatformCountDict[data.type];
    if (data.maxCount == 0 || count < data.maxCount) return;
    // With a limit of 2, the second pick hands all slots of that type to the fallback.
    std::ranges::replace_if(
        m_currPlatformsList, [&](const PlatformDataPtr& slot) { return slot->type == data.type; },
        m_fallbackPlatformData);
}

PlatformManager::Pick PlatformManager::GetColorChanger() {
    PlatformDataPtr data = m_ColorChangerGroupData ? m_ColorChangerGroupData->GetRandomPlatformData() : nullptr;
    if (!data) Log::Warning("platform data is null, falling back to the fallback colorchangers");
    // Covers a level without a gate group, a draw that finds nothing and a gate that does not suit
    // this kind of level.
    if (!data || !SuitsLevelKind(*data)) {
        data = m_CurrentCollectionData->colorChangerPlatformCollection.fallbackPlatformData;
    }
    return {data->type, ObjectPool::Instance().GetItemFromPool(GameTags::EnvBlock, data->GetRandomPrefabName())};
}

}  // namespace hh
