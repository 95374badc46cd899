#include "publisher/Json.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace hh {
namespace {

/// Copying and writing a value recurse, so a deeper one could exhaust the stack.
constexpr int kMaxDepth = 64;

}  // namespace

Json ParseJson(std::string_view text) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return nullptr;
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth) throw std::runtime_error("The JSON text is nested too deeply");
        return true;
    });
}

std::string WriteJson(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string TextOf(const Json& value) { return value.is_string() ? value.get<std::string>() : WriteJson(value); }

}  // namespace hh
