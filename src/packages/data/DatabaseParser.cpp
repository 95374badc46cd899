#include "packages/data/DatabaseParser.h"

#include <set>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/storage/Files.h"
#include "packages/data/Database.h"
#include "packages/data/RecordFormat.h"

namespace hh::DatabaseParser {
namespace {

using namespace ParsingMasks;
using namespace SerializationHelper;

/// Far more than the shop's records of a player take.
constexpr std::size_t kMaxStoredBytes = 4 << 20;

struct File {
    std::string name;  // counted from its root
    int mask = 0;      // with one form bit
    std::vector<RecordFormat::Section> sections;

    bool IsPersistent() const { return (mask & isPersistant) != 0; }
    const RecordFormat& Format() const { return mask & Json ? RecordFormat::Json() : RecordFormat::Binary(); }
    std::string Path() const {
        return (IsPersistent() ? Application::DataFolder().string() + "/" : std::string(kResourcesRoot)) + name;
    }
};

void AddFiles(std::vector<File>& files, DataRegistry& registry, int mask) {
    const ParsingInfo& info = registry.parsingInfo;
    const std::string_view extension = mask & Json ? kTextExtension : kBinaryExtension;
    const std::string_view folder = mask & asTempVersion ? kTempFolder : kReleaseFolder;
    // The stored files keep the doubled slash of their folder's name, as they always have; the shipped ones are named
    // as they lie among the assets.
    const std::string_view slash = mask & isPersistant ? "/" : "";
    if (mask & isAtlas) files.push_back({fmt::format("{}{}{}", info.path, info.fileName, extension), mask, {}});
    for (DataList& list : registry.dataLists) {
        if (list.outDated) continue;
        if (mask & isAtlas) {
            files.back().sections.push_back({list.Name, &list});
        } else {
            files.push_back(
                {fmt::format("{}{}{}{}{}", info.path, folder, slash, list.Name, extension), mask, {{"data", &list}}});
        }
    }
}

std::vector<File> FilesFor(DataRegistry& registry, const std::vector<int>& masks, int params) {
    const int request = params | Runtime;
    std::vector<File> files;
    for (const int mask : masks) {
        if ((mask & request & RuntimeNEditor) == 0) continue;
        // Text comes last, so that it wins where both forms are read.
        for (const int form : {Binary, Json}) {
            if (mask & request & form) AddFiles(files, registry, ((mask | request) & ~JsonNBin) | form);
        }
    }
    return files;
}

/// The path of the first text that is given empty, if any.
std::optional<std::string> FindEmptyText(const nlohmann::json& value, const std::string& path) {
    if (value.is_string() && value.get_ref<const std::string&>().empty()) return path;
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            if (auto found = FindEmptyText(member, path.empty() ? key : path + "." + key)) return found;
        }
    }
    if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (auto found = FindEmptyText(value[i], fmt::format("{}[{}]", path, i))) return found;
        }
    }
    return std::nullopt;
}

/// A shipped file is part of the game, so it must hold what the shop needs, each id once across its registry. A text
/// that it does not need is left out rather than given empty.
void CheckShipped(const File& file, std::string_view bytes, const std::vector<Records>& lists, std::set<int>& ids) {
    if (file.mask & Json) {
        if (const auto empty = FindEmptyText(nlohmann::json::parse(bytes, nullptr, true, true), "")) {
            throw AssetError(file.name, *empty + ": must not be empty; leave it out for none");
        }
    }
    for (std::size_t i = 0; i < lists.size(); ++i) {
        for (std::size_t at = 0; at < lists[i].size(); ++at) {
            const Data& record = *lists[i][at];
            const std::string path = fmt::format("{}[{}]", file.sections[i].name, at);
            if (const std::string fault = record.Fault(); !fault.empty()) {
                throw AssetError(file.name, fmt::format("{}.{}", path, fault));
            }
            if (!ids.insert(record.id).second) {
                throw AssetError(file.name, fmt::format("{}.id: {} is given twice", path, record.id));
            }
        }
    }
}

void LayOver(Records& records, const Records& newer) {
    for (const auto& record : newer) {
        const auto same = std::ranges::find_if(records, [&](const auto& older) { return older->id == record->id; });
        if (same == records.end()) {
            records.push_back(record);
        } else {
            *same = record;
        }
    }
}

/// A stored file, read only from real folders inside the data folder.
std::optional<std::string> ReadStored(const File& file) {
    if (!Files::RepairFolders(Application::DataFolder(), std::filesystem::path(file.name).parent_path())) return {};
    return Files::LoadStored(file.Path(), kMaxStoredBytes, "A shop record file");
}

}  // namespace

void Read(DataRegistry& registry, int params) {
    std::set<int> shippedIds;
    for (const File& file : FilesFor(registry, registry.parsingInfo.readingParams, params)) {
        const auto bytes = file.IsPersistent() ? ReadStored(file) : Resources::TryRead(file.name);
        if (!bytes && !file.IsPersistent()) {
            throw AssetError(file.name, fmt::format("missing or unreadable, though {} lists it", Database::kInfoPath));
        }
        if (!bytes) continue;
        try {
            const auto lists = file.Format().Decode(*bytes, file.sections);
            if (!file.IsPersistent()) CheckShipped(file, *bytes, lists, shippedIds);
            for (std::size_t i = 0; i < lists.size(); ++i) LayOver(file.sections[i].list->data, lists[i]);
        } catch (const AssetError&) {
            throw;
        } catch (const std::exception& error) {
            if (!file.IsPersistent()) throw AssetError(file.name, error.what());
            Files::SetAside(file.Path(), error.what());
        }
    }
}

void Write(DataRegistry& registry, int params) {
    // The writer keeps what it has been handed until it is written, so nothing is dirty once handed over.
    std::set<DataList*> handed;
    for (const File& file : FilesFor(registry, registry.parsingInfo.writingParams, params)) {
        const bool isDirty = std::ranges::any_of(file.sections, [](const auto& part) { return part.list->isDirty; });
        if (!isDirty && (file.mask & Force) == 0) continue;
        Files::Store(file.Path(), file.Format().Encode(file.sections));
        for (const auto& section : file.sections) handed.insert(section.list);
    }
    for (DataList* list : handed) list->isDirty = false;
}

}  // namespace hh::DatabaseParser
