#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Ref.h"
#include "packages/data/Data.h"

namespace hh {

/// Bits that say in which form, by whom and where a registry is read or written.
namespace ParsingMasks {

inline constexpr int Json = 1;
inline constexpr int Binary = 2;
inline constexpr int JsonNBin = Json | Binary;
inline constexpr int Runtime = 4;
inline constexpr int Editor = 8;
inline constexpr int RuntimeNEditor = Runtime | Editor;
inline constexpr int Any = JsonNBin | RuntimeNEditor;
inline constexpr int isAtlas = 16;       // the whole registry in one file
inline constexpr int isPersistant = 32;  // in the data folder rather than among the shipped files
inline constexpr int asTempVersion = 64;
inline constexpr int Force = 128;  // lists that are not dirty too

}  // namespace ParsingMasks

/// The record store, as assets/Database/DatabaseInfo.json describes it.
namespace Database {

/// The shipped description of the registries and their files.
inline constexpr std::string_view kInfoPath = "Database/DatabaseInfo.json";

/// Loads the store unless it is loaded, then calls back. Throws `AssetError` for a bad shipped file.
void Initialize(const Owner* owner, Action callback);
/// Calls back once the store is loaded, which may be at once.
void Subscribe(const Owner* owner, Action callback);

/// Another number at each call, across runs too.
int UniqueId();

/// Every record of every list.
std::vector<std::shared_ptr<Data>> AllData();

/// The records that are exactly a `T`, or also those derived from it.
template <class T>
std::vector<std::shared_ptr<T>> GetData(bool includeDerived = false) {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& record : AllData()) {
        auto match = std::dynamic_pointer_cast<T>(record);
        const Data& data = *record;
        if (match && (includeDerived || typeid(data) == typeid(T))) found.push_back(std::move(match));
    }
    return found;
}

/// Null if the record's config does not exist or is not exactly a `T`.
template <class T>
std::shared_ptr<T> GetConfig(const Progress& progress) {
    for (auto& config : GetData<T>()) {
        if (config->id == progress.configId) return config;
    }
    return nullptr;
}

/// Starts afresh from the files. Each file that a registry reads replaces the records of the same id from the files
/// before it, so stored progress lies over the shipped defaults. A damaged stored file is set aside.
void Read(int params);
void Write(int params);
/// Marks the record's list dirty and writes the dirty lists, for a change that must survive a crash.
void Commit(const Data& record);
void Dispose(bool write);

}  // namespace Database
}  // namespace hh
