#pragma once

#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Math.h"

namespace hh {

/// A value in a JSON asset that knows where it came from. Every read checks type and range, and throws an `AssetError`
/// that names the file, the field and the reason.
class DataNode {
public:
    /// Comments are allowed in the file.
    static DataNode Load(std::string_view resourcePath);
    static DataNode Parse(std::string_view text, std::string_view fileName);

    bool Has(std::string_view key) const;
    /// The field must exist.
    DataNode operator[](std::string_view key) const;
    std::vector<DataNode> Items() const;
    std::vector<DataNode> NonEmptyItems() const;
    /// An object's fields, sorted by key.
    std::vector<std::pair<std::string, DataNode>> Fields() const;

    bool AsBool() const;
    int AsInt(int min = std::numeric_limits<int>::min(), int max = std::numeric_limits<int>::max()) const;
    float AsFloat(float min = std::numeric_limits<float>::lowest(),
                  float max = std::numeric_limits<float>::max()) const;
    /// Greater than 0.
    float AsPositive() const;
    std::string AsString() const;
    /// A text that is not empty, such as the name of something.
    std::string AsName() const;
    /// "RRGGBB" or "RRGGBBAA".
    Color AsColor() const;
    Vec2 AsVec2() const;
    Vec3 AsVec3() const;
    /// [[time, value], ...] in rising time, joined by straight lines.
    Curve AsCurve() const;

    template <class T>
    T AsEnum(std::initializer_list<std::pair<std::string_view, T>> names) const {
        const std::string text = AsString();
        for (const auto& [name, value] : names) {
            if (name == text) return value;
        }
        Fail("unknown name \"" + text + "\"");
    }

    /// Optional fields.
    bool BoolOr(std::string_view key, bool fallback) const { return Has(key) ? (*this)[key].AsBool() : fallback; }
    int IntOr(std::string_view key, int fallback) const { return Has(key) ? (*this)[key].AsInt() : fallback; }
    float FloatOr(std::string_view key, float fallback) const { return Has(key) ? (*this)[key].AsFloat() : fallback; }

    /// For rules that only the caller knows.
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    struct Document;

    DataNode(std::shared_ptr<const Document> document, const nlohmann::json* value, std::string field);

    std::shared_ptr<const Document> m_Document;
    const nlohmann::json* m_Value;
    std::string m_Field;
};

}  // namespace hh
