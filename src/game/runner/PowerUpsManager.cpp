/*
 * Decides which platforms get a power-up and of which kind, and times the ones that are taken.
 * Init reads the tuning and subscribes to pick-ups; each pick-up starts a timer whose end is
 * announced through the same status event as its start. The list of active types says what is
 * running, and the tween kept for each type is what ends it, so the two must change together.
 */
#include "game/runner/PowerUpsManager.h"

#include "engine/core/DataNode.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/base/CurrentGame.h"
#include "game/base/KOB_Utilities.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/LevelLoader.h"
#include "game/progress/IncrementalManager.h"
#include "game/runner/PowerUp.h"

namespace hh {
namespace {

constexpr int kFirstLevel = 3;
/// From this many platforms without a power-up, the chance of one grows.
constexpr int kDrySpell = 5;

// Rejects a template whose root lacks the component. The check returns an empty text when all is
// well and the missing component's name otherwise.
template <class T>
Prefab ReadTemplateWith(const DataNode& node, std::string_view component) {
    return Prefab::Read(node, [component](const SceneObject& root) { return root.Get<T>() ? "" : component; });
}

// The name gives both the type and the section that holds the settings.
PowerUpData ReadPowerUp(const DataNode& powerUps, const DataNode& name) {
    PowerUpData data;
    data.type = name.AsEnum<PowerUpType>({{"Magnet", PowerUpType::Magnet},
                                          {"X2", PowerUpType::X2},
                                          {"SizeUp", PowerUpType::SizeUp},
                                          {"Shield", PowerUpType::Shield}});
    const DataNode node = powerUps[name.AsString()];
    data.duration = node["duration"].AsPositive();
    data.itemTemplate = ReadTemplateWith<PowerUp>(node["template"], "PowerUp");
    const std::string sprite = node["sprite"].AsName();
    // A missing picture is reported while the tuning is read, not when the power-up is first
    // shown.
    if (!Resources::Find(sprite)) node["sprite"].Fail("there is no such picture");
    data.sprite = Sprite::Load(sprite);
    data.fxTemplate = ReadTemplateWith<PowerUpFX>(node["fxTemplate"], "PowerUpFX");
    data.sizeUpDistance = node.FloatOr("sizeUpDistance", 0);
    return data;
}

// Keeps the order of the list, which matters because the roll is used up entry by entry.
std::vector<ChancedPowerUpData> ReadChances(const DataNode& powerUps, const DataNode& list) {
    std::vector<ChancedPowerUpData> chances;
    for (const DataNode& entry : list.Items()) {
        chances.push_back({ReadPowerUp(powerUps, entry["type"]), entry["chance"].AsInt(0, 100)});
    }
    return chances;
}

}  // namespace

void PowerUpsManager::Init(Action callBack) {
    const DataNode tuning = DataNode::Load("Tuning/PowerUps.json");
    for (const DataNode& group : tuning["groups"].Items()) {
        const auto platformType = ParsePlatformType(group["platformType"].AsString());
        if (!platformType) group["platformType"].Fail("unknown platform type");
        m_defaultCollection.powerUpGroups.push_back(
            {*platformType, ReadChances(tuning["powerUps"], group["powerUps"])});
    }
    m_fallbackPowerUps.powerups = ReadChances(tuning["powerUps"], tuning["fallback"]);
    LoadDatas();

    PowerUp::onPowerUpTaken.Subscribe(this, &PowerUpsManager::PowerUp_onPowerUpTaken);
    // A power-up does not carry over into the next level.
    LevelLoader::beforeLevelLoad.Subscribe(this, [this](const std::string&) { DisableAllActivePowerUps(); });
    FinishInit(callBack);
}

// Replaces what was there. If a platform type occurs twice, the later group wins.
void PowerUpsManager::LoadData(const PowerUpCollectionData& collection) {
    platformTypePowerUpDict.clear();
    for (const PowerUpGroupData& group : collection.powerUpGroups) platformTypePowerUpDict[group.platformType] = group;
}

void PowerUpsManager::ResetParams() {
    Log::Info("Restting params powereups");
    lastShownPlatformNumber = 0;
}

// Saying yes also records the platform as the last one with a power-up, so ask once for each. On
// level 7 an obstacle platform has a chance of 20 * 12 / 10 = 24; six platforms after the last
// power-up, 24 * 30 / 100 = 7 is added, which makes 31.
bool PowerUpsManager::CanShowPowerUp(int platformNumber, PlatformType ptype) {
    const int level = CurrentGame->level;
    if (platformNumber <= 1 || level < kFirstLevel || CurrentGame->isBonusLevel) return false;
    int chance = level < 5 ? 15 : level < 10 ? 20 : 25;
    if (ptype == PlatformType::Obstacle) chance = chance * 12 / 10;
    const int sinceLast = platformNumber - lastShownPlatformNumber;
    // Never on two platforms in a row.
    if (sinceLast == 1) chance = 0;
    if (sinceLast >= kDrySpell) chance += chance * (10 * sinceLast - 30) / 100;
    if (!KOB_Utilities::GetChance(chance)) return false;
    lastShownPlatformNumber = platformNumber;
    return true;
}

// Types without a group use the fallback. The result may be null, and it points into this
// manager's own data, so a pointer from before a LoadData must not be used after it.
const PowerUpData* PowerUpsManager::GetPowerUpData(PlatformType ptype) const {
    const auto group = platformTypePowerUpDict.find(ptype);
    return (group == platformTypePowerUpDict.end() ? m_fallbackPowerUps : group->second).GetRandomPowerUpData();
}

// Keeps the distance covered about the same: 10 seconds at the base speed become 5 at twice that
// speed.
float PowerUpsManager::GetDurationBasedOnPlayerSpeed(float baseDuration) const {
    const auto& upgrades = IncrementalManager::Instance();
    return baseDuration / (upgrades.GetIncrementalSpeed() / upgrades.GetBaseSpeed());
}

bool PowerUpsManager::IsRunning(PowerUpType type) const { return std::ranges::count(activePowerUps, type) > 0; }

// Taking a type that is already running restarts its time without announcing it again, so
// listeners get one start and one end.
void PowerUpsManager::PowerUp_onPowerUpTaken(const PowerUpData& data) {
    const bool wasRunning = IsRunning(data.type);
    powerUpTweenDict[data.type].Cancel();
    // The data is captured by value, because the item it came from returns to the pool and may be
    // given other data before the time is up.
    powerUpTweenDict[data.type] = Tween::After(Object(), GetDurationBasedOnPlayerSpeed(data.duration), [this, data] {
        // Off the list before the event, so that a listener who asks IsRunning already gets the
        // new state.
        std::erase(activePowerUps, data.type);
        onPowerUpStatus.Raise(data, false);
    });
    if (!wasRunning) {
        activePowerUps.push_back(data.type);
        onPowerUpStatus.Raise(data, true);
    }
    AudioManager::Instance().PlayAudioClip("LetterPickup", 0.5f);
}

void PowerUpsManager::DisableAllActivePowerUps() {
    // Each one takes itself off the list as it ends.
    for (const PowerUpType type : std::vector(activePowerUps)) powerUpTweenDict[type].Cancel(Tween::Completion::Run);
}

}  // namespace hh
