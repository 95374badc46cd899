/*
 * Converts the save between its structs and NRBF bytes. Encode builds a tree of values with the
 * Write helpers and Decode takes it apart with the Read helpers, mostly one pair for each part.
 * The two sides meet in the member names: a writer lists names and values in the same order, and a
 * reader looks each up by name with a fallback. An optional part that is not set is written as
 * null and comes back as not set.
 */
#include "game/progress/SaveData.h"

#include "engine/Application.h"
#include "engine/storage/Nrbf.h"

namespace hh {
namespace {

using Nrbf::Value;

Nrbf::ClassPtr GameClass(std::string_view name, std::vector<std::string> members) {
    return Nrbf::MakeClass(Nrbf::GameType(name), std::move(members));
}

// The caller names the value type, because an empty map has no element to take it from.
template <class Map, class Convert>
Value WriteMap(const Map& map, const Nrbf::TypeName& valueType, const Convert& convert) {
    Nrbf::Entries entries;
    entries.reserve(map.size());
    for (const auto& [key, value] : map) entries.emplace_back(key, convert(value));
    return Nrbf::MakeDictionary(valueType, std::move(entries));
}

// The map's value type follows from what the converter returns, so ReadStat gives a map of
// GameStat. Null entries are dropped before the converter sees them, and of two equal keys the
// first is kept.
template <class Convert>
auto ReadMap(const Value& dictionary, const Convert& convert) {
    std::map<std::string, std::invoke_result_t<Convert, Value>, std::less<>> map;
    for (auto& [key, value] : Nrbf::ReadDictionary(dictionary)) {
        if (!value.IsNull()) map.emplace(std::move(key), convert(value));
    }
    return map;
}

// One class description serves all the entries. Its names must stay in step with the values below
// and with the lookups in ReadStat.
Value WriteStats(const GameStatMap& stats) {
    const auto type = GameClass("GameStat", {"statID", "statDescr", "statCount", "statIconID", "isVisible"});
    return WriteMap(stats, type->type, [&](const GameStat& stat) {
        return Nrbf::MakeObject(type, {stat.statID, stat.statDescr, stat.statCount, stat.statIconID, stat.isVisible});
    });
}

GameStat ReadStat(const Value& v) {
    return {v["statID"].Or<std::string>({}), v["statDescr"].Or<std::string>({}), v["statCount"].Or(0),
            v["statIconID"].Or<std::string>({}), v["isVisible"].Or(false)};
}

// Characters and platforms share one struct but are stored under different class names, hence the
// parameter. Null keeps "no data" distinct from data with an empty unlock map.
Value WriteItems(std::string_view className, const std::optional<PlayerItemsData>& items) {
    if (!items) return {};
    const Value unlocks = WriteMap(items->UnlockDict, Nrbf::SystemType("System.Boolean"), std::identity());
    return Nrbf::MakeObject(GameClass(className, {"CurrSelected", "UnlockDict"}), {items->CurrSelected, unlocks});
}

std::optional<PlayerItemsData> ReadItems(const Value& v) {
    if (v.IsNull()) return std::nullopt;
    // The flag is read with As, without a fallback; ReadMap has already removed the nulls.
    return PlayerItemsData{v["CurrSelected"].Or<std::string>({}),
                           ReadMap(v["UnlockDict"], [](const Value& unlocked) { return unlocked.As<bool>(); })};
}

Value WriteWords(const std::optional<PickupWordsData>& words) {
    if (!words) return {};
    return Nrbf::MakeObject(
        GameClass("PickupWordsData", {"currentWordIndex", "lastPickedLetterIndex", "lastCompletedWordIndex"}),
        {words->currentWordIndex, words->lastPickedLetterIndex, words->lastCompletedWordIndex});
}

// The two "last" indices fall back to -1 rather than 0, because 0 is itself an index.
std::optional<PickupWordsData> ReadWords(const Value& v) {
    if (v.IsNull()) return std::nullopt;
    return PickupWordsData{v["currentWordIndex"].Or(0), v["lastPickedLetterIndex"].Or(-1),
                           v["lastCompletedWordIndex"].Or(-1)};
}

// The reading half is in SaveData::Decode, which sets m_SpeedLevel directly.
Value WriteUpgrades(const std::optional<GameUpgradesData>& upgrades) {
    if (!upgrades) return {};
    return Nrbf::MakeObject(GameClass("GameUpgradesData", {"KickForceLevel", "MaxScoreLevel", "OfflineEarningsLevel",
                                                           "m_SpeedLevel", "LastOfflineStamp"}),
                            {upgrades->KickForceLevel, upgrades->MaxScoreLevel, upgrades->OfflineEarningsLevel,
                             upgrades->SpeedLevel(), upgrades->LastOfflineStamp});
}

Value WriteStatuses(const ItemStatusMap& statuses) {
    const Nrbf::TypeName type = Nrbf::GameType("NewItemStatus");
    // Built once and indexed by the status number, so the statuses must be numbered 0 to 2. at()
    // throws std::out_of_range for anything else.
    const std::array values{Nrbf::MakeEnum(type, 0), Nrbf::MakeEnum(type, 1), Nrbf::MakeEnum(type, 2)};
    return WriteMap(statuses, type, [&](NewItemStatus status) { return values.at(static_cast<std::size_t>(status)); });
}

// Any number other than New or Checked loads as Locked. A stored 7 therefore cannot survive
// loading and make WriteStatuses throw at the next save.
NewItemStatus ReadStatus(const Value& v) {
    const auto status = static_cast<NewItemStatus>(Nrbf::ReadEnum(v));
    return status == NewItemStatus::New || status == NewItemStatus::Checked ? status : NewItemStatus::Locked;
}

Value WritePlayer(const std::optional<PlayerData>& player) {
    if (!player) return {};
    return Nrbf::MakeObject(GameClass("PlayerData", {"Level", "SubLevel", "StageLevel", "GroupID", "PoolIndex",
                                                     "CurrColorPaletteIndex", "CurrSkinProg"}),
                            {player->Level, player->SubLevel, player->StageLevel, player->GroupID, player->PoolIndex,
                             player->CurrColorPaletteIndex, player->CurrSkinProg});
}

// The level falls back to 1, while the positions and indices fall back to 0.
std::optional<PlayerData> ReadPlayer(const Value& v) {
    if (v.IsNull()) return std::nullopt;
    return PlayerData{v["Level"].Or(1),          v["SubLevel"].Or(0),  v["StageLevel"].Or(0),
                      v["GroupID"].Or(0),        v["PoolIndex"].Or(0), v["CurrColorPaletteIndex"].Or(0),
                      v["CurrSkinProg"].Or(0.0f)};
}

}  // namespace

// "Unset" is stored as the first local midnight in UTC, which depends on the time zone that it was written in.
bool GameUpgradesData::HasOfflineStamp() const { return LastOfflineStamp.ticks >= std::chrono::days(1); }

// Stores the default time, taken as local, in UTC. Five hours behind UTC that is 05:00 on the
// first day, still under the one day that HasOfflineStamp asks for, so it reads as unset.
void GameUpgradesData::ResetOfflineStamp() { LastOfflineStamp = DateTime().ToUtc(Application::GetHost().UtcOffset()); }

// The eight names pair with the eight values by position. A new part needs an entry in both lists,
// and a lookup in Decode.
std::string SaveData::Encode() const {
    return Nrbf::Write(Nrbf::MakeObject(
        GameClass("SaveData", {"Highscore", "GameStats", "playerCharacterData", "playerPlatformData", "pickupWordsData",
                               "gameUpgradesData", "gameItemsNewStatusMap", "playerData"}),
        {Highscore, WriteStats(GameStats), WriteItems("PlayerCharacterData", playerCharacterData),
         WriteItems("PlayerPlatformData", playerPlatformData), WriteWords(pickupWordsData),
         WriteUpgrades(gameUpgradesData), WriteStatuses(gameItemsNewStatusMap), WritePlayer(playerData)}));
}

SaveData SaveData::Decode(std::string_view bytes) {
    // A root of another class is rejected here, before any member is looked up.
    const Value root = Nrbf::Read(bytes).Expect("SaveData");
    SaveData data{.Highscore = root["Highscore"].Or(0),
                  .GameStats = ReadMap(root["GameStats"], ReadStat),
                  .playerCharacterData = ReadItems(root["playerCharacterData"]),
                  .playerPlatformData = ReadItems(root["playerPlatformData"]),
                  .pickupWordsData = ReadWords(root["pickupWordsData"]),
                  .gameItemsNewStatusMap = ReadMap(root["gameItemsNewStatusMap"], ReadStatus),
                  .playerData = ReadPlayer(root["playerData"])};
    // Filled in separately, member by member. When null is stored, gameUpgradesData stays empty
    // instead of holding level 1 upgrades.
    if (const Value& stored = root["gameUpgradesData"]; !stored.IsNull()) {
        GameUpgradesData& upgrades = data.gameUpgradesData.emplace();
        upgrades.KickForceLevel = stored["KickForceLevel"].Or(1);
        upgrades.MaxScoreLevel = stored["MaxScoreLevel"].Or(1);
        upgrades.OfflineEarningsLevel = stored["OfflineEarningsLevel"].Or(1);
        upgrades.m_SpeedLevel = stored["m_SpeedLevel"].Or(1);
        // The fallback lies below one day, so HasOfflineStamp reports no stamp.
        upgrades.LastOfflineStamp = stored["LastOfflineStamp"].Or(DateTime());
    }
    return data;
}

}  // namespace hh
