#include "packages/data/DatabaseParser.h"

#include <set>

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
    if (mask & isAtlas) files.push_back({fmt::format("{}{}{}", info.path, info.fileName, extension), mask, {}});
    for (DataList& list : registry.dataLists) {
        if (list.outDated) continue;
        if (mask & isAtlas) {
            files.back().sections.push_back({list.Name, &list});
        } else {
            files.push_back(
                {fmt::format("{}{}/{}{}", info.path, folder, list.Name, extension), mask, {{"data", &list}}});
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
    for (const File& file : FilesFor(registry, registry.parsingInfo.readingParams, params)) {
        const auto bytes = file.IsPersistent() ? ReadStored(file) : Resources::TryRead(file.name);
        if (!bytes) continue;
        try {
            const auto lists = file.Format().Decode(*bytes, file.sections);
            for (std::size_t i = 0; i < lists.size(); ++i) LayOver(file.sections[i].list->data, lists[i]);
        } catch (const std::exception& error) {
            if (!file.IsPersistent()) throw AssetError(file.name, error.what());
            Files::SetAside(file.Path(), error.what());
        }
    }
}

void Write(DataRegistry& registry, int params) {
    std::set<DataList*> written;
    std::set<DataList*> failed;
    for (const File& file : FilesFor(registry, registry.parsingInfo.writingParams, params)) {
        const bool isDirty = std::ranges::any_of(file.sections, [](const auto& part) { return part.list->isDirty; });
        if (!isDirty && (file.mask & Force) == 0) continue;
        auto& outcome = Files::Store(file.Path(), file.Format().Encode(file.sections)) ? written : failed;
        for (const auto& section : file.sections) outcome.insert(section.list);
    }
    for (DataList* list : written) list->isDirty = false;
    for (DataList* list : failed) list->isDirty = true;
}

}  // namespace hh::DatabaseParser
