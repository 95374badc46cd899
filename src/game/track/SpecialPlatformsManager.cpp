/*
 * Serves special platforms from lists in a tuning file, and keeps the place in the obstacle and
 * big-block lists in the settings. Within a level, successive requests walk on from the saved
 * place. Winning a level moves that place one step if the kind appeared, and passing the end of
 * the list switches it to random picks. Loading a level clears the appearance flags, so an
 * abandoned level moves nothing.
 */
#include "game/track/SpecialPlatformsManager.h"

#include "engine/core/DataNode.h"
#include "engine/storage/Settings.h"
#include "game/base/CurrentGame.h"
#include "game/base/KOB_Utilities.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelLoader.h"
#include "game/track/PlatformData.h"

namespace hh {
namespace {

std::vector<Prefab> ReadList(const DataNode& list, PlatformType type) {
    std::vector<Prefab> prefabs;
    for (const DataNode& item : list.NonEmptyItems()) prefabs.push_back(ReadPlatformPrefab(item, type));
    return prefabs;
}

}  // namespace

void SpecialPlatformsManager::Init(Action callBack) {
    LoadDatas();
    GameManager::onLevelFinished.Subscribe(this, [this](int) { OnLevelFinished(); });
    LevelLoader::beforeLevelLoad.Subscribe(
        this, [this](const std::string&) { m_Obstacles.isInLevel = m_BigBlocks.isInLevel = false; });
    FinishInit(callBack);
}

void SpecialPlatformsManager::LoadDatas() {
    const DataNode file = DataNode::Load("Tuning/SpecialPlatforms.json");
    m_Obstacles.prefabs = ReadList(file["obstacles"], PlatformType::Obstacle);
    m_BigBlocks.prefabs = ReadList(file["bigBlocks"], PlatformType::BigBlock);
    m_RiskRewards = ReadList(file["riskRewards"], PlatformType::RiskReward);
}

SceneObject& SpecialPlatformsManager::GetRiskRewardBlock() { return Extensions::Random(m_RiskRewards).Take(); }

void SpecialPlatformsManager::OnLevelFinished() {
    // A bonus level moves neither list, even if it showed one of the kinds.
    if (CurrentGame->isBonusLevel) return;
    m_BigBlocks.Advance();
    m_Obstacles.Advance();
}

// With 5 prefabs and a saved index of 3, the first three calls give 3, 4 and 0. A negative saved
// index counts as 0, and one left over from a longer list wraps round. The list must not be empty,
// since the remainder divides by its size.
SceneObject& SpecialPlatformsManager::Sequence::TakeNext() {
    const int count = static_cast<int>(prefabs.size());
    const int index = Settings::GetInt(randomKey) != 0
                          ? Random::Shared().Range(0, count)
                          : (std::max(Settings::GetInt(indexKey), 0) % count + shown) % count;
    // Only the level's first pick is saved, so `Advance` moves one step from it however many were
    // shown.
    if (shown == 0) Settings::SetInt(indexKey, index);
    ++shown;
    isInLevel = true;
    return prefabs[static_cast<std::size_t>(index)].Take();
}

void SpecialPlatformsManager::Sequence::Advance() {
    // Reading the flag also clears it, so one appearance counts for one step at most.
    if (!std::exchange(isInLevel, false)) return;
    const int next = Settings::GetInt(indexKey) + 1;
    // With 5 prefabs, winning with index 4 gives 5 and turns on random picks. Nothing here turns
    // them off again.
    if (next >= std::ssize(prefabs)) Settings::SetInt(randomKey, 1);
    Settings::SetInt(indexKey, next);
}

}  // namespace hh
