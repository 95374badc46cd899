#include "game/progress/IncrementalManager.h"

#include "engine/Application.h"
#include "engine/core/DataNode.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "game/base/ABTestManager.h"
#include "game/base/CurrentGame.h"
#include "game/base/ObjectPool.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/LevelLoader.h"
#include "game/progress/CoinDetails.h"
#include "game/progress/CurrencyManager.h"
#include "game/progress/GameDataManager.h"
#include "game/progress/KOBVirtualStorage.h"
#include "game/ui/UICoinsPanel.h"
#include "publisher/Corvane.h"

namespace hh {
namespace {

constexpr std::string_view kFirstUpgradeKey = "FirstUpgrade";
/// A boss is fought with the kick of this level, whatever the player has bought.
constexpr int kBossKickLevel = 3;
constexpr float kMinOfflineSeconds = 120;

void ReadUpgrade(UpgradeData& data, const DataNode& node) {
    data.baseValue = node["baseValue"].AsPositive();
    data.incrementValue = node.FloatOr("incrementValue", 0);
    data.upgradeCostData = {.m_BaseCost = node["baseCost"].AsInt(1)};
    for (const DataNode& band : node["costBands"].NonEmptyItems()) {
        data.upgradeCostData.m_UpgradeCostMultipliers.push_back({band["from"].AsFloat(0), band["rise"].AsFloat(0)});
    }
    data.Init();
}

void ReadStepUpgrade(UpgradeStepData& data, const DataNode& node) {
    ReadUpgrade(data, node);
    data.step = node["step"].AsInt(-1);
    data.levelFactorIncrement = node["levelFactorIncrement"].AsInt(0);
}

void ReadSpeed(SpeedData& data, const DataNode& node) {
    ReadUpgrade(data, node);
    data.maxSpeed = node["maxSpeed"].AsFloat(data.baseValue);
}

void RaiseLevel(GameUpgradesData& levels, UpgradeType type, int level) {
    switch (type) {
        case UpgradeType::KickForce:
            levels.KickForceLevel = level;
            break;
        case UpgradeType::MaxScore:
            levels.MaxScoreLevel = level;
            break;
        case UpgradeType::Offline:
            levels.OfflineEarningsLevel = level;
            break;
        case UpgradeType::Speed:
            levels.SetSpeedLevel(level);
            break;
    }
}

void TrackUpgrade(UpgradeType type) {
    if (Settings::GetInt(kFirstUpgradeKey) == 0) {
        Settings::SetInt(kFirstUpgradeKey, 1);
        Corvane::TrackCustomEvent("FirstUpgrade", {{"Level", CurrentGame->level}});
    }
    Corvane::TrackCustomEvent("Upgrade", {{"UpgradeType", std::string(UpgradeName(type))}});
}

DateTime UtcNow() { return DateTime::FromWallTime(Application::GetHost().WallClock()); }

void EndAbsence() {
    auto& saves = GameDataManager::Instance();
    saves.GetGameUpgradesData().ResetOfflineStamp();
    saves.Save();
}

void GiveCoins(int amount) { VirtualStorage::GiveItem(VirtualAssets::COINS_ITEM_ID, amount); }

}  // namespace

void IncrementalManager::Init(Action callBack) {
    LoadTuning();
    // The loader announces a scene after the main menu has opened, which the offline reward then closes.
    LevelLoader::afterLevelLoad.Subscribe(this, &IncrementalManager::OnSceneLoaded);
    Application::quitting.Subscribe(this, &IncrementalManager::OnApplicationQuit);
    FinishInit(callBack);
}

void IncrementalManager::LoadTuning() {
    const DataNode tuning = DataNode::Load("Tuning/Upgrades.json");
    ReadStepUpgrade(m_KickForceData, tuning["kickForce"]);
    ReadStepUpgrade(m_KickForceDataMaigcMirl, tuning["kickForceMagicMirl"]);
    ReadSpeed(m_SpeedData, tuning["speedCounterVersion"]);
    ReadSpeed(m_SpeedDataShorterLevels, tuning["speed"]);

    const DataNode multiplier = tuning["maxScore"];
    ReadStepUpgrade(m_MultiplierDetailsData, multiplier);
    m_MultiplierDetailsData.m_CurveValue = multiplier["curve"].AsCurve();
    m_MultiplierDetailsData.platformLength = multiplier["tileLength"].AsPositive();
    m_MultiplierDetailsData.scoreMultiplierBaseCount = multiplier["baseTileCount"].AsInt(0);

    const DataNode offline = tuning["offline"];
    ReadUpgrade(m_OfflineEarningsData, offline);
    m_OfflineEarningsData.rvTimer = offline["videoOfferSeconds"].AsInt(1);
    m_OfflineEarningsData.rvMultiplier = offline["videoMultiplier"].AsInt(1);
    m_OfflineEarningsData.m_MaxOfflineRewardsTime = offline["maxSeconds"].AsInt(0);
}

const KickForceData& IncrementalManager::GetKickForceDataAsset() const {
    return ABTestManager::Instance().MagicMirl ? m_KickForceDataMaigcMirl : m_KickForceData;
}

const SpeedData& IncrementalManager::GetSpeedDataAsset() const {
    return ABTestManager::Instance().CounterVersion ? m_SpeedData : m_SpeedDataShorterLevels;
}

const UpgradeData& IncrementalManager::GetUpgradeDataByType(UpgradeType type) const {
    switch (type) {
        case UpgradeType::KickForce:
            return GetKickForceDataAsset();
        case UpgradeType::MaxScore:
            return GetMultiplierDataAsset();
        case UpgradeType::Offline:
            return GetOfflineEarningsDataAsset();
        case UpgradeType::Speed:
            return GetSpeedDataAsset();
    }
    throw std::out_of_range(fmt::format("_Type is out of range: {}", static_cast<int>(type)));
}

bool IncrementalManager::IsNextUpgradeAvailableFor(UpgradeType type) const {
    return CurrencyManager::CanPay(CurrencyType::Coins, GetNextUpgradeCostFor(type));
}

float IncrementalManager::GetKickForceData() const {
    const KickForceData& kick = GetKickForceDataAsset();
    return kick.GetCurrentKickForce(CurrentGame->isBossLevel ? kBossKickLevel : kick.Level());
}

ScoreMultDetails IncrementalManager::GetScoreMultDetails() const {
    return m_MultiplierDetailsData.GetScoreMultDetails(m_MultiplierDetailsData.Level());
}

float IncrementalManager::GetIncrementalSpeed() const {
    const SpeedData& speed = GetSpeedDataAsset();
    const bool flatOut = CurrentGame->isBonusLevel && !ABTestManager::Instance().CounterVersion;
    return flatOut ? speed.maxSpeed : speed.GetCurrentSpeed();
}

void IncrementalManager::UpgradeFor(UpgradeType upgType, bool ignoreAvailability,
                                    const std::function<void(bool)>& callback) {
    const UpgradeData& upgrade = GetUpgradeDataByType(upgType);
    TrackUpgrade(upgType);

    auto& saves = GameDataManager::Instance();
    const bool bought = ignoreAvailability || IsNextUpgradeAvailableFor(upgType);
    if (bought) {
        if (!ignoreAvailability) {
            CurrencyManager::ConsumeVirtualCurrency(CurrencyType::Coins, upgrade.GetNextUpgradeCost());
        }
        RaiseLevel(saves.GetGameUpgradesData(), upgType, SaturatingAdd(upgrade.Level(), 1));
    }
    AudioManager::Instance().PlayAudioClip("ChaChing");
    saves.Save();
    onUpgradeType.Raise(upgType);
    if (callback) callback(bought);
}

void IncrementalManager::OnApplicationQuit() {
    auto& saves = GameDataManager::Instance();
    GameUpgradesData& upgrades = saves.GetGameUpgradesData();
    // An absence whose reward has not been collected yet goes on.
    const bool isOwed = ABTestManager::Instance().IncrementalOfflineEarnings && upgrades.HasOfflineStamp();
    if (!isOwed) upgrades.LastOfflineStamp = UtcNow();
    saves.Save();
}

void IncrementalManager::OnSceneLoaded(const std::string& scene) {
    if (scene != SceneName(GameLevels::MainLevel) || !ABTestManager::Instance().IncrementalOfflineEarnings) return;
    try {
        ProcessOfflineReward();
    } catch (const std::exception& error) {
        Log::Error("Something went wrong in processing offline rewards: {}", error.what());
    }
}

void IncrementalManager::ProcessOfflineReward() {
    const GameUpgradesData& upgrades = GameDataManager::Instance().GetGameUpgradesData();
    if (!upgrades.HasOfflineStamp()) return;

    const float away = std::chrono::duration<double>(UtcNow().ticks - upgrades.LastOfflineStamp.ticks).count();
    if (away >= kMinOfflineSeconds) {
        const float seconds = m_OfflineEarningsData.ClampOfflineRewards(away);
        Log::Info("Total Seconds Elapsed  since offline: {}", seconds);
        const int reward =
            m_OfflineEarningsData.GetCurrentOfflineRewardsPerHour(upgrades.OfflineEarningsLevel, seconds);
        if (reward >= 0) return OfferOfflineReward(reward);
    }
    EndAbsence();
}

void IncrementalManager::OfferOfflineReward(int reward) const {
    Log::Info("Final reward : {}", reward);
    const SceneObject* panel = ObjectPool::Instance().GetItemFromPool(GameTags::UI, "UI_OfflineRewardMenu");
    if (!panel) return;
    EventOnOfflineEarnings.Raise();

    const int multiplier = m_OfflineEarningsData.rvMultiplier;
    const int extra = SaturatingMultiply(reward, multiplier - 1);
    const auto collect = [reward] {
        EndAbsence();
        GiveCoins(reward);
    };
    const OfflineCoinsDetails details{{.ScoreText = std::to_string(reward),
                                       .CoinsText = fmt::format("+{}", reward),
                                       .totalCoinsGained = reward,
                                       .onAnimCompleteCB = collect,
                                       .afterRVCoinsGained = SaturatingMultiply(reward, multiplier),
                                       .RVCoinsGained = extra,
                                       .RVTimer = static_cast<float>(m_OfflineEarningsData.rvTimer),
                                       .canShowRV = Corvane::IsRewardedVideoAvailable(),
                                       .RVMsg = fmt::format("{}X", multiplier),
                                       .onRVCB = [extra](bool watched) {
                                           if (watched) GiveCoins(extra);
                                       }}};
    panel->Require<UICoinsPanel>().Init(details, true);
}

}  // namespace hh
