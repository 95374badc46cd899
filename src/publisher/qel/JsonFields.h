#pragma once

#include <optional>
#include <string>

#include "publisher/Json.h"

/// How the signals and their stored records treat values that may be unset. An empty text counts as unset.
namespace hh::JsonFields {

/// For signals, which leave unset values out. A flag goes as 1 or 0.
void AddIfSet(Json& object, const char* key, const std::string& text);
void AddIfSet(Json& object, const char* key, std::optional<double> number);
void AddIfSet(Json& object, const char* key, std::optional<int> number);
void AddIfSet(Json& object, const char* key, std::optional<bool> flag);

/// For stored records, which write unset values as null.
void Write(Json& object, const char* key, const std::string& text);
void Write(Json& object, const char* key, std::optional<double> number);
void Write(Json& object, const char* key, std::optional<int> number);
void Write(Json& object, const char* key, std::optional<bool> flag);

/// Missing and null both read as unset. They throw for a value of another type, or if `object` is none.
void Read(const Json& object, const char* key, std::string& text);
void Read(const Json& object, const char* key, std::optional<double>& number);
void Read(const Json& object, const char* key, std::optional<int>& number);
void Read(const Json& object, const char* key, std::optional<bool>& flag);

}  // namespace hh::JsonFields
