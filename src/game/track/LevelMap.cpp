/*
 * Turns two kinds of XML document, hand-made levels and obstacle lists, into tables keyed by level
 * number. Both parsers walk the root's child elements as levels and each level's child elements as
 * entries, and skip comments and text between them. Bad XML, numbers, types or names throw
 * `std::invalid_argument`, so a caller gets a whole table or none.
 */
#include "game/track/LevelMap.h"

#include <stdexcept>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/storage/ParseInt.h"

namespace hh {
namespace {

constexpr int kMaxRepeats = 1000;

// The returned node points into `document`, which the caller must keep alive while it walks the
// tree.
pugi::xml_node ParseRoot(pugi::xml_document& document, std::string_view xml) {
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) throw std::invalid_argument(fmt::format("{} at byte {}", result.description(), result.offset));
    return document.document_element();
}

std::vector<pugi::xml_node> Elements(const pugi::xml_node& parent) {
    std::vector<pugi::xml_node> elements;
    for (const pugi::xml_node& child : parent.children()) {
        if (child.type() == pugi::node_element) elements.push_back(child);
    }
    return elements;
}

// A missing attribute is read as the fallback text, which then goes through the same parse as
// written text.
int ReadInt(const pugi::xml_node& element, const char* attribute, const char* fallback = "") {
    const std::string_view text = element.attribute(attribute).as_string(fallback);
    const std::optional<int> value = ParseInt(text);
    if (!value) throw std::invalid_argument(fmt::format(R"({} "{}" is not a number)", attribute, text));
    return *value;
}

void AppendEntry(LevelMap& map, const pugi::xml_node& entry) {
    const std::string_view typeName = entry.attribute("type").as_string("Normal");
    const auto type = ParsePlatformType(typeName);
    if (!type) throw std::invalid_argument(fmt::format(R"(unknown platform type "{}")", typeName));
    const int count = ReadInt(entry, "count", "1");
    if (count > kMaxRepeats) throw std::invalid_argument(fmt::format("count {} is above {}", count, kMaxRepeats));
    // A count of 3 appends three equal platforms in a row; zero or a negative count appends none.
    for (int i = 0; i < count; ++i) map.platforms.push_back({entry.attribute("id").as_string(), *type});
}

}  // namespace

std::map<int, LevelMap> ParseLevelMaps(std::string_view xml) {
    pugi::xml_document document;
    std::map<int, LevelMap> maps;
    for (const pugi::xml_node& level : Elements(ParseRoot(document, xml))) {
        LevelMap map;
        for (const pugi::xml_node& entry : Elements(level)) AppendEntry(map, entry);
        // A later level with the same id replaces the earlier one.
        maps[ReadInt(level, "id")] = std::move(map);
    }
    return maps;
}

ObstacleTables ParseObstacles(std::string_view xml, std::string_view cohort) {
    pugi::xml_document document;
    ObstacleTables tables;
    for (const pugi::xml_node& level : Elements(ParseRoot(document, xml))) {
        // Looking the level up here creates its list, so a level whose obstacles are all left out
        // still has an empty entry. A repeated id adds to the same list.
        std::vector<std::string>& names = tables.ObstaclesForLevelDict[ReadInt(level, "id")];
        for (const pugi::xml_node& obstacle : Elements(level)) {
            const std::string_view onlyFor = obstacle.attribute("cohort").as_string();
            // An obstacle without a cohort is for everyone.
            if (!onlyFor.empty() && onlyFor != cohort) continue;
            const std::string_view name = obstacle.attribute("name").as_string();
            if (name.empty())
                throw std::invalid_argument(
                    fmt::format("an obstacle of level {} has no name", level.attribute("id").as_string()));
            names.emplace_back(name);
            tables.AllObstaclesList.push_back(names.back());
        }
    }
    return tables;
}

}  // namespace hh
