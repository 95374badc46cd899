/*
 * Finds shipped files by trying the folders in the order that `SetFolders` gave. `Read` goes
 * through `TryRead`, and that through `Find`, so they agree on which copy wins. `List` instead
 * merges the names from all the folders.
 */
#include "engine/core/Resources.h"

#include <set>

#include "engine/core/AppScoped.h"
#include "engine/core/Errors.h"
#include "engine/storage/Files.h"

namespace hh::Resources {
namespace {

namespace fs = std::filesystem;

AppScoped<std::vector<fs::path>> g_Folders;

}  // namespace

void SetFolders(std::vector<fs::path> folders) { *g_Folders = std::move(folders); }

fs::path ShippedFolder() {
    std::error_code error;
    // For a program at /opt/game/bin/app this gives /opt/game/share/huehaul. If the link cannot be
    // read, the path is empty and the result is the relative share/huehaul.
    return fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "share/huehaul";
}

std::optional<fs::path> Find(std::string_view path) {
    for (const fs::path& folder : *g_Folders) {
        std::error_code error;
        if (fs::is_regular_file(folder / path, error)) return folder / path;
    }
    return std::nullopt;
}

std::optional<std::string> TryRead(std::string_view path) {
    const auto file = Find(path);
    return file ? Files::Read(*file) : std::nullopt;
}

std::string Read(std::string_view path) {
    auto bytes = TryRead(path);
    if (!bytes) throw AssetError(path, "missing or unreadable");
    return std::move(*bytes);
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    std::set<std::string> names;
    for (const fs::path& root : *g_Folders) {
        std::error_code error;
        // With `error` passed, a root that lacks this folder gives an empty range instead of
        // throwing.
        for (const auto& entry : fs::directory_iterator(root / folder, error)) {
            if (entry.path().extension() == extension) names.insert(entry.path().stem());
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace hh::Resources
