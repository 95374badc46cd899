/*
 * Keeps the records in memory and decides when they are read and written. The description of the
 * registries is loaded on first need through `Info`, while the records arrive with `Initialize`,
 * which then runs the waiting callbacks. `Commit` marks the list holding a changed record and
 * writes; `Dispose` empties the lists but keeps the description, so a later `Initialize` reads the
 * records afresh.
 */
#include "packages/data/Database.h"

#include <optional>
#include <utility>

#include "engine/core/AppScoped.h"
#include "engine/core/DataNode.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "packages/data/DatabaseParser.h"

namespace hh::Database {
namespace {

struct Store {
    std::optional<DatabaseInfo> info;
    bool isInit = false;
    Event<> onInitFinishedCallbacks;
};

AppScoped<Store> s_Store;

std::vector<int> ReadMasks(const DataNode& node) {
    std::vector<int> masks;
    for (const DataNode& mask : node.Items()) masks.push_back(mask.AsInt(0));
    return masks;
}

DataRegistry ReadRegistry(const DataNode& node) {
    const DataNode parsing = node["parsingInfo"];
    DataRegistry registry{node["baseFullname"].AsName(),
                          {parsing["path"].AsString(), parsing["fileName"].AsName(),
                           ReadMasks(parsing["readingParams"]), ReadMasks(parsing["writingParams"])},
                          {}};
    for (const DataNode& item : node["dataLists"].Items()) {
        DataList& list = registry.dataLists.emplace_back();
        list.Name = item["Name"].AsName();
        list.fullName = item["fullName"].AsName();
    }
    return registry;
}

DatabaseInfo& Info() {
    if (!s_Store->info) {
        const DataNode root = DataNode::Load(kInfoPath);
        DatabaseInfo info{root["IdCounter"].AsInt(1), {}};
        for (const DataNode& registry : root["registryInfo"].Items())
            info.registryInfo.push_back(ReadRegistry(registry));
        // The counter saved by `Write` replaces the shipped one, so ids handed out in earlier runs
        // are not given again. A stored 0 counts as absent.
        if (const int stored = Settings::GetInt(SerializationHelper::kDatabaseIdKey)) info.IdCounter = stored;
        s_Store->info = std::move(info);
    }
    return *s_Store->info;
}

template <class Visit>
void ForEachList(Visit visit) {
    // Does not load the description itself: before `Info` has run there are no lists to visit.
    if (!s_Store->info) return;
    for (DataRegistry& registry : s_Store->info->registryInfo) std::ranges::for_each(registry.dataLists, visit);
}

bool IsRecordType(std::string_view fullName) {
    const auto* type = SerializationHelper::FindType(fullName);
    // Creates a throwaway object, because the cast needs an instance to tell whether the type is a
    // record.
    return type && std::dynamic_pointer_cast<Data>(type->create());
}

}  // namespace

void Initialize(const Owner* owner, Action callback) {
    if (!s_Store->isInit) Read(ParsingMasks::JsonNBin);
    // Set before subscribing, so that the caller's callback runs immediately instead of being
    // queued.
    s_Store->isInit = true;
    // The caller sets up what the other subscribers need, so it goes before those that were already waiting.
    Subscribe(owner, std::move(callback));
    // The queue is emptied before it is raised, so a second `Initialize` does not call the same
    // subscribers again.
    std::exchange(s_Store->onInitFinishedCallbacks, {}).Raise();
}

void Subscribe(const Owner* owner, Action callback) {
    if (!callback) return;
    if (s_Store->isInit) {
        callback();
    } else {
        s_Store->onInitFinishedCallbacks.Subscribe(owner, std::move(callback));
    }
}

// Returns the old value: a counter at 41 gives 41 and moves to 42. The new value is saved with the
// next `Write`.
int UniqueId() { return std::exchange(Info().IdCounter, SaturatingAdd(Info().IdCounter, 1)); }

Records AllData() {
    Records all;
    ForEachList([&](const DataList& list) { all.insert(all.end(), list.data.begin(), list.data.end()); });
    return all;
}

void Read(int params) {
    for (DataRegistry& registry : Info().registryInfo) {
        for (DataList& list : registry.dataLists) {
            // Records handed out earlier live on through their shared pointers but are no longer
            // held here, so `Commit` will not recognise them.
            list.data.clear();
            list.isDirty = false;
            list.outDated = !IsRecordType(list.fullName);
            if (list.outDated) {
                Log::Warning("Data type {} is out dated and the deserialization of this is type now impossible",
                             list.Name);
            }
        }
        DatabaseParser::Read(registry, params);
    }
}

void Write(int params) {
    // Before the first read the lists are empty, and writing them could replace stored records
    // with nothing.
    if (!s_Store->isInit) return;
    for (DataRegistry& registry : Info().registryInfo) DatabaseParser::Write(registry, params);
    Settings::SetInt(SerializationHelper::kDatabaseIdKey, Info().IdCounter);
}

void Commit(const Data& record) {
    ForEachList([&](DataList& list) {
        // Compares addresses, not ids: a clone, or a record made outside the store, marks no list.
        list.isDirty |= std::ranges::any_of(list.data, [&](const auto& held) { return held.get() == &record; });
    });
    Write(ParsingMasks::JsonNBin);
}

void Dispose(bool write) {
    // Has to come first, since `Write` needs both the records and `isInit`, which the next lines
    // take away.
    if (write) Write(ParsingMasks::Force | ParsingMasks::JsonNBin);
    ForEachList([](DataList& list) { list.data.clear(); });
    s_Store->isInit = false;
}

}  // namespace hh::Database
