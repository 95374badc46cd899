/*
 * Keeps a map of typed settings in memory behind one lock and mirrors it to a JSON file. Open
 * fills the map through Decode; the setters change it and raise a flag, and Flush writes it
 * through Encode if the flag is up. The getters look for exactly their own type in the stored
 * variant.
 */
#include "engine/storage/Settings.h"

#include <map>
#include <mutex>
#include <optional>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/AppScoped.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/storage/Files.h"

namespace hh::Settings {
namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

struct Store {
    std::mutex lock;
    std::filesystem::path file;
    Values values;
    bool changed = false;
};

AppScoped<Store> g_Store;

/// Far more than the options and the ad history that the game keeps there.
constexpr std::size_t kMaxBytes = 4 << 20;

std::optional<Values> Decode(std::string_view text) {
    // A parse error yields a discarded value, which is not an object, so the next check covers
    // both cases.
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return std::nullopt;
    Values values;
    for (const auto& [key, value] : json.items()) {
        // Passes through double so that a number too big for int reaches SaturatingCast without
        // wrapping. Booleans, nulls and nested values are skipped.
        if (value.is_number_integer()) values[key] = SaturatingCast<int>(value.get<double>());
        if (value.is_number_float()) values[key] = value.get<float>();
        if (value.is_string()) values[key] = value.get<std::string>();
    }
    return values;
}

std::string Encode(const Values& values) {
    auto json = nlohmann::json::object();
    for (const auto& entry : values) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    // Text that is not valid UTF-8 gets replacement characters, where the default handler would
    // throw.
    return json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <class T>
T Get(std::string_view key, T fallback) {
    const std::lock_guard lock(g_Store->lock);
    const auto found = g_Store->values.find(key);
    const T* value = found == g_Store->values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, const Value& value) {
    const std::lock_guard lock(g_Store->lock);
    const auto [entry, added] = g_Store->values.try_emplace(std::string(key), value);
    // An equal value causes no write. The int 1 and the float 1 differ, as variants of different
    // types are unequal.
    if (!added && entry->second == value) return;
    entry->second = value;
    g_Store->changed = true;
}

}  // namespace

void Open(const std::filesystem::path& file) {
    const std::lock_guard lock(g_Store->lock);
    g_Store->file = file;
    const auto text = Files::LoadStored(file, kMaxBytes, "The settings");
    if (!text) return;
    if (auto values = Decode(*text)) {
        g_Store->values = std::move(*values);
    } else {
        Files::SetAside(file, "not a JSON object");
    }
}

void Flush() {
    std::filesystem::path file;
    std::string text;
    {
        const std::lock_guard lock(g_Store->lock);
        // The flag is cleared under the same lock as the copying, so a change made after the lock
        // is released raises it again for the next call. The file is written outside the lock, so
        // other threads need not wait for it.
        if (!std::exchange(g_Store->changed, false)) return;
        file = g_Store->file;
        text = Encode(g_Store->values);
    }
    Files::Store(file, std::move(text));
}

bool Has(std::string_view key) {
    const std::lock_guard lock(g_Store->lock);
    return g_Store->values.contains(key);
}

void Remove(std::string_view key) {
    const std::lock_guard lock(g_Store->lock);
    if (g_Store->values.erase(std::string(key)) > 0) g_Store->changed = true;
}

int GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
// Value holds no string_view, so the fallback is copied into the type that Get looks for.
std::string GetString(std::string_view key, std::string_view fallback) { return Get(key, std::string(fallback)); }

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

}  // namespace hh::Settings
