#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

/// Lists as JSON, of any type that the JSON library can convert.
namespace hh::JsonHelper {

/// An object whose one key, "array", holds the list.
template <class T>
std::string arrayToJson(const std::vector<T>& array) {
    return nlohmann::json{{"array", array}}.dump();
}

/// From a bare list. Throws for anything else.
template <class T>
std::vector<T> getJsonArray(const std::string& json) {
    return nlohmann::json::parse(json).get<std::vector<T>>();
}

}  // namespace hh::JsonHelper
