/*
 * Reads JSON into nodes that each hold a pointer to one value, its path from the root and a share
 * of the whole document. Indexing and listing make child nodes with longer paths, and the `As`
 * readers turn a node into a plain value. A reader checks the type first, then the range. Failed
 * checks end in `Fail`, which throws, so the code after a check can rely on it.
 */
#include "engine/core/DataNode.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/core/Resources.h"

namespace hh {

// Nodes point into `root`, so it must not change once parsed. Each node shares ownership, which
// keeps a child valid after its parent is gone.
struct DataNode::Document {
    std::string file;
    nlohmann::json root;
};

DataNode::DataNode(std::shared_ptr<const Document> document, const nlohmann::json* value, std::string field)
    : m_Document(std::move(document)), m_Value(value), m_Field(std::move(field)) {}

DataNode DataNode::Load(std::string_view resourcePath) { return Parse(Resources::Read(resourcePath), resourcePath); }

DataNode DataNode::Parse(std::string_view text, std::string_view fileName) {
    const auto document = std::make_shared<Document>();
    document->file = fileName;
    try {
        document->root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::exception& error) {
        throw AssetError(fileName, error.what());
    }
    return {document, &document->root, ""};
}

// A key whose value is null still counts as present, so `IntOr` and its kin then fail on the type
// instead of falling back.
bool DataNode::Has(std::string_view key) const { return m_Value->is_object() && m_Value->contains(key); }

DataNode DataNode::operator[](std::string_view key) const {
    if (!m_Value->is_object()) Fail("must be an object");
    const auto found = m_Value->find(key);
    const bool exists = found != m_Value->end();
    // The child is built even for a missing key, so that the error carries the full path, such as
    // "player.size: is missing". Its null pointer never reaches a caller, because `Fail` throws.
    DataNode child(m_Document, exists ? &*found : nullptr,
                   fmt::format("{}{}{}", m_Field, m_Field.empty() ? "" : ".", key));
    if (!exists) child.Fail("is missing");
    return child;
}

std::vector<DataNode> DataNode::Items() const {
    if (!m_Value->is_array()) Fail("must be a list");
    std::vector<DataNode> items;
    // The size before each push is the item's index, so the third item of "keys" becomes
    // "keys[2]".
    for (const auto& item : *m_Value)
        items.push_back({m_Document, &item, fmt::format("{}[{}]", m_Field, items.size())});
    return items;
}

std::vector<DataNode> DataNode::NonEmptyItems() const {
    auto items = Items();
    if (items.empty()) Fail("must not be empty");
    return items;
}

std::vector<std::pair<std::string, DataNode>> DataNode::Fields() const {
    if (!m_Value->is_object()) Fail("must be an object");
    std::vector<std::pair<std::string, DataNode>> fields;
    for (const auto& field : m_Value->items()) fields.emplace_back(field.key(), (*this)[field.key()]);
    return fields;
}

bool DataNode::AsBool() const {
    if (!m_Value->is_boolean()) Fail("must be true or false");
    return m_Value->get<bool>();
}

int DataNode::AsInt(int min, int max) const {
    // 1.0 is refused as well, since the parser stores it as a floating-point number.
    if (!m_Value->is_number_integer()) Fail("must be a whole number");
    // A double holds every int exactly, so 3000000000 meets the range checks below instead of
    // wrapping in a cast.
    const auto value = m_Value->get<double>();
    if (value < min) Fail(fmt::format("must be at least {}", min));
    if (value > max) Fail(fmt::format("must be at most {}", max));
    return static_cast<int>(value);
}

float DataNode::AsFloat(float min, float max) const {
    if (!m_Value->is_number()) Fail("must be a number");
    // Narrowed before the checks, so that 0.1 in a file equals a bound of 0.1f; as a double it
    // would be slightly less.
    const auto value = static_cast<float>(m_Value->get<double>());
    if (value < min) Fail(fmt::format("must be at least {}", min));
    if (value > max) Fail(fmt::format("must be at most {}", max));
    return value;
}

float DataNode::AsPositive() const {
    const float value = AsFloat();
    // Checks the narrowed float, so a number too tiny for one, such as 1e-60, is refused too.
    if (value <= 0) Fail("must be greater than 0");
    return value;
}

std::string DataNode::AsString() const {
    if (!m_Value->is_string()) Fail("must be a text");
    return m_Value->get<std::string>();
}

std::string DataNode::AsName() const {
    std::string name = AsString();
    if (name.empty()) Fail("must not be empty");
    return name;
}

Color DataNode::AsColor() const {
    const auto color = Color::Parse(AsString());
    if (!color) Fail("must be a colour, RRGGBB or RRGGBBAA");
    return *color;
}

Vec2 DataNode::AsVec2() const {
    const auto items = Items();
    if (items.size() != 2) Fail("must be two numbers");
    return {items[0].AsFloat(), items[1].AsFloat()};
}

Vec3 DataNode::AsVec3() const {
    const auto items = Items();
    if (items.size() != 3) Fail("must be three numbers");
    return {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat()};
}

Curve DataNode::AsCurve() const {
    std::vector<Curve::Key> keys;
    for (const DataNode& item : NonEmptyItems()) {
        const Vec2 key = item.AsVec2();
        // Equal times are refused too: with times 0, 1, 1 the third key fails, and the error names
        // that key.
        if (!keys.empty() && key.x <= keys.back().time) item.Fail("must come later than the key before it");
        keys.push_back({key.x, key.y});
    }
    return Curve(std::move(keys));
}

void DataNode::Fail(std::string_view reason) const {
    throw AssetError(m_Document->file, m_Field.empty() ? std::string(reason) : fmt::format("{}: {}", m_Field, reason));
}

}  // namespace hh
