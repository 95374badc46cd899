/*
 * Converts between optional values and JSON fields under two conventions, one that skips unset
 * values and one that writes them as null. Reading goes through Find, which treats a missing key
 * like null but throws for a wrong type, leaving it to the caller to give up on the record.
 */
#include "publisher/qel/JsonFields.h"

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace hh::JsonFields {
namespace {

template <class T>
Json OrNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json();
}

template <class T>
std::optional<T> Find(const Json& object, const char* key) {
    // Checked first, so that a list or a number in place of a record is an error and does not pass
    // for a record with everything unset.
    if (!object.is_object()) throw std::runtime_error("The record is not a JSON object");
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? std::nullopt : std::optional(found->get<T>());
}

}  // namespace

void AddIfSet(Json& object, const char* key, const std::string& text) {
    if (!text.empty()) object[key] = text;
}

void AddIfSet(Json& object, const char* key, std::optional<double> number) {
    if (number) object[key] = *number;
}

void AddIfSet(Json& object, const char* key, std::optional<int> number) {
    if (number) object[key] = *number;
}

void AddIfSet(Json& object, const char* key, std::optional<bool> flag) {
    // Unset and false stay distinct: false is sent as 0, unset adds no key.
    if (flag) object[key] = *flag ? 1 : 0;
}

void Write(Json& object, const char* key, const std::string& text) { object[key] = text.empty() ? Json() : Json(text); }
void Write(Json& object, const char* key, std::optional<double> number) { object[key] = OrNull(number); }
void Write(Json& object, const char* key, std::optional<int> number) { object[key] = OrNull(number); }
void Write(Json& object, const char* key, std::optional<bool> flag) { object[key] = OrNull(flag); }

void Read(const Json& object, const char* key, std::string& text) {
    text = Find<std::string>(object, key).value_or("");
}
void Read(const Json& object, const char* key, std::optional<double>& number) { number = Find<double>(object, key); }
void Read(const Json& object, const char* key, std::optional<bool>& flag) { flag = Find<bool>(object, key); }

void Read(const Json& object, const char* key, std::optional<int>& number) {
    // Read as a double because a direct conversion to int would not check the range; 3000000000,
    // for instance, does not fit a 32-bit int.
    const std::optional<double> value = Find<double>(object, key);
    number = value ? std::optional(SaturatingCast<int>(*value)) : std::nullopt;
}

}  // namespace hh::JsonFields
