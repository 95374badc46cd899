/*
 * Builds the platform tables from tuning data and makes the weighted draws from them. The named
 * kinds are read first; the groups then refer to them by name and share the same objects. Reading
 * checks that chances add up, that names are known, that templates suit their type and that gates
 * stay apart from ordinary platforms, so bad data fails at load and not in the middle of a level.
 */
#include "game/track/PlatformData.h"

#include "engine/core/DataNode.h"
#include "engine/core/Random.h"
#include "game/track/ISplinePlatform.h"
#include "game/track/MultiColorChanger.h"

namespace hh {
namespace {

int DrawPercent() { return Random::Shared().Range(0, kTotalChance + 1); }

// The check gives the name of the component that is missing, or nothing if the template fits. It
// holds its own copy of `type`, as it is run after this function has returned.
Prefab::Check PlatformCheck(PlatformType type) {
    return [type](const SceneObject& root) -> std::string_view {
        if (!root.Get<ISplinePlatform>()) return "ISplinePlatform";
        if (type == PlatformType::ColorChanger && !root.GetInChildren<MultiColorChanger>()) return "MultiColorChanger";
        return {};
    };
}

PlatformData ReadKind(const DataNode& node) {
    const auto type = ParsePlatformType(node["type"].AsString());
    // `type` is dereferenced next, so this relies on `Fail` not returning.
    if (!type) node["type"].Fail("unknown platform type");
    PlatformData data{.type = *type,
                      .maxCount = node.IntOr("maxCount", 0),
                      .bonusLevel = node.BoolOr("bonusLevel", false),
                      .normalLevel = node.BoolOr("normalLevel", true),
                      .canShowAfterPlatforms = node.IntOr("canShowAfterPlatforms", 0),
                      .minInterval = node.IntOr("minInterval", 0)};
    for (const DataNode& item : ReadChancedItems(node["prefabs"])) {
        data.prefabs.push_back({ReadPlatformPrefab(item["prefab"], *type), item["chance"].AsInt()});
    }
    return data;
}

/// The generator sets up the gates of a platform only when it has asked for a gate.
const PlatformDataPtr& FindKind(const DataNode& name, const PlatformKinds& kinds, bool isGate) {
    const PlatformDataPtr& kind = kinds.Find(name);
    // Fails both ways round: a gate among ordinary platforms, and an ordinary platform among
    // gates.
    if ((kind->type == PlatformType::ColorChanger) != isGate) name.Fail(isGate ? "is not a gate" : "is a gate");
    return kind;
}

std::vector<PlatformGroupData> ReadGroups(const DataNode& list, const PlatformKinds& kinds, bool areGates) {
    std::vector<PlatformGroupData> groups;
    for (const DataNode& node : list.NonEmptyItems()) {
        // The braces fill the `LevelBand` base; the platforms are added below.
        PlatformGroupData group{LevelBand::Read(node)};
        for (const DataNode& item : ReadChancedItems(node["platforms"])) {
            group.platforms.push_back({FindKind(item["kind"], kinds, areGates), item["chance"].AsInt()});
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

}  // namespace

std::string PlatformData::GetRandomPrefabName() const {
    // With chances of 30 and 70, a draw of 30 takes the first prefab. A draw of 31 leaves 1 after
    // the first and takes the second.
    const ChancedPrefab* pick = PickByChance(prefabs, DrawPercent());
    return pick ? pick->prefab.name : std::string();
}

PlatformDataPtr PlatformGroupData::GetRandomPlatformData() const {
    const ChancedPlatformData* pick = PickByChance(platforms, DrawPercent());
    return pick ? pick->platformData : nullptr;
}

PlatformKinds::PlatformKinds(const DataNode& node) {
    // Shared ownership lets the tables keep their kinds after this lookup object is gone.
    for (const auto& [name, kind] : node.Fields()) m_Kinds[name] = std::make_shared<PlatformData>(ReadKind(kind));
}

// The reference points into the map, so a caller that outlives this object must copy the pointer.
const PlatformDataPtr& PlatformKinds::Find(const DataNode& name) const {
    const auto found = m_Kinds.find(name.AsString());
    if (found == m_Kinds.end()) name.Fail("unknown kind \"" + name.AsString() + "\"");
    return found->second;
}

PlatformCollectionData PlatformCollectionData::Read(const DataNode& node, const PlatformKinds& kinds) {
    // The fallback gate passes the same test as the gates in the groups.
    return {ReadGroups(node["platformGroups"], kinds, false),
            {ReadGroups(node["gateGroups"], kinds, true), FindKind(node["fallbackGate"], kinds, true)}};
}

Prefab ReadPlatformPrefab(const DataNode& node, PlatformType type) { return Prefab::Read(node, PlatformCheck(type)); }

std::string FindPlatformFault(std::string_view prefabName, PlatformType type) {
    return Prefab::FindFault(prefabName, PlatformCheck(type));
}

// `ratio` is the share of draws that come out true: none at 0, about half at 0.5.
bool PlatformsDataSpiralRoll::IsSpiralRollPattern() const { return Random::Shared().RangeF(0, 1) < ratio; }

}  // namespace hh
