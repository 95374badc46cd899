/*
 * Turns lists of records into the bytes of a file and back, either as JSON text or in the binary
 * form that Nrbf handles. Both forms rest on Fields(), which gives a record's members as names
 * with typed pointers, so std::visit picks the conversion and no concrete record type is named
 * here. Encode reads the records through section.list. Decode takes only the record type from that
 * list and returns new records, one result per section in the same order, so a decode that throws
 * leaves the lists as they were.
 */
#include "packages/data/RecordFormat.h"

#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/storage/Nrbf.h"

namespace hh {
namespace {

// The list's type must have been added to SerializationHelper before, since the result of FindType
// is used without a null test. The cast is unchecked too: patches are Creatable as well, so the
// name must belong to a type derived from Data.
std::shared_ptr<Data> MakeRecord(const DataList& list) {
    return std::static_pointer_cast<Data>(SerializationHelper::FindType(list.fullName)->create());
}

class JsonFormat final : public RecordFormat {
public:
    std::string Encode(std::span<const Section> sections) const override {
        nlohmann::ordered_json file;
        for (const Section& section : sections) {
            // An empty list is still written, as [], because Decode refuses a file that lacks a
            // section. ordered_json keeps its members in a vector, so this reference holds only
            // until the next section adds its key.
            auto& items = file[section.name] = nlohmann::ordered_json::array();
            for (const auto& record : section.list->data) {
                auto& item = items.emplace_back();
                for (const DataField& field : record->Fields()) {
                    std::visit([&](const auto* value) { item[std::string(field.name)] = *value; }, field.value);
                }
            }
        }
        // Invalid UTF-8 in a text is written as the replacement character, where the default
        // handler would throw and yield no file at all.
        return file.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    std::vector<Records> Decode(std::string_view bytes, std::span<const Section> sections) const override {
        // The last two arguments make bad syntax throw and let the text contain comments.
        const auto file = nlohmann::json::parse(bytes, nullptr, true, true);
        Check(file.is_object(), "the file", "must be an object");
        std::vector<Records> lists;
        for (const Section& section : sections) {
            const auto items = file.find(section.name);
            Check(items != file.end(), section.name, "is missing");
            Check(items->is_array(), section.name, "must be a list");
            Records& records = lists.emplace_back();
            for (const auto& item : *items) {
                // The size is taken before the record is added, so it is the item's index: the
                // first record under "data" is reported as data[0].
                const std::string path = fmt::format("{}[{}]", section.name, records.size());
                Check(item.is_object(), path, "must be an object");
                for (const DataField& field : records.emplace_back(MakeRecord(*section.list))->Fields()) {
                    const auto member = item.find(field.name);
                    // An absent member keeps the value that the new record was made with, whereas
                    // a null counts as present and fails the type check.
                    if (member == item.end()) continue;
                    std::visit([&](auto* value) { Check(Read(*member, *value), path + "." + std::string(field.name)); },
                               field.value);
                }
            }
        }
        return lists;
    }

private:
    static void Check(bool isSound, std::string_view path,
                      std::string_view reason = "has the wrong type or is out of range") {
        if (!isSound) throw std::runtime_error(fmt::format("{}: {}", path, reason));
    }

    template <class T>
    static bool Read(const nlohmann::json& json, T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            if (!json.is_string()) return false;
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!json.is_boolean()) return false;
        } else {
            // A whole number suits a floating field, but 3.0 parses as a floating number and is
            // refused for an int.
            if (std::is_integral_v<T> ? !json.is_number_integer() : !json.is_number()) return false;
            // The conversion below would narrow without an error, so the range is tested first, as
            // a double: for an int, 2147483648 exceeds 2147483647 and is refused.
            if (std::abs(json.get<double>()) > std::numeric_limits<T>::max()) return false;
        }
        value = json.get<T>();
        return true;
    }

    template <class T>
    static bool Read(const nlohmann::json& json, std::vector<T>& values) {
        if (!json.is_array()) return false;
        for (const auto& item : json) {
            T value{};
            // One bad item fails the whole field, and Check then throws, which discards the
            // half-filled record with the rest of the decode.
            if (!Read(item, value)) return false;
            values.push_back(value);
        }
        return true;
    }
};

class BinaryFormat final : public RecordFormat {
public:
    std::string Encode(std::span<const Section> sections) const override {
        // The two vectors run in parallel: the list at an index is the value of the member named
        // at that index.
        std::vector<std::string> names;
        std::vector<Nrbf::Value> lists;
        for (const Section& section : sections) {
            names.push_back(section.name);
            lists.push_back(EncodeList(*section.list));
        }
        return Nrbf::Write(Nrbf::MakeObject(Nrbf::MakeClass(Nrbf::GameType("DataList"), names), lists));
    }

    std::vector<Records> Decode(std::string_view bytes, std::span<const Section> sections) const override {
        const Nrbf::Value file = Nrbf::Read(bytes);
        std::vector<Records> lists;
        for (const Section& section : sections) {
            Records& records = lists.emplace_back();
            for (const Nrbf::Value& item : Nrbf::ReadList(file[section.name])) {
                for (const DataField& field : records.emplace_back(MakeRecord(*section.list))->Fields()) {
                    std::visit([&](auto* value) { Read(item[field.name], *value); }, field.value);
                }
            }
        }
        return lists;
    }

private:
    static Nrbf::Value EncodeList(const DataList& list) {
        std::vector<std::string> members;
        // The names come from a throwaway record, so the class can be described even when the list
        // is empty.
        for (const DataField& field : MakeRecord(list)->Fields()) members.emplace_back(field.name);
        const Nrbf::ClassPtr type = Nrbf::MakeClass(Nrbf::GameType(list.fullName), members);

        std::vector<Nrbf::Value> items;
        for (const auto& record : list.data) {
            std::vector<Nrbf::Value> values;
            // Values carry no names and match the members by position, so Fields() must give the
            // same fields in the same order for each record of the type.
            for (const DataField& field : record->Fields()) {
                values.push_back(std::visit([](const auto* value) { return ToValue(*value); }, field.value));
            }
            items.push_back(Nrbf::MakeObject(type, std::move(values)));
        }
        return Nrbf::MakeList(type->type, std::move(items));
    }

    template <class T>
    static Nrbf::Value ToValue(const T& value) {
        return value;
    }

    template <class T>
    static Nrbf::Value ToValue(const std::vector<T>& values) {
        // An element type other than bool, int or float is labelled as a double, so a new kind of
        // list field needs its own branch here.
        constexpr const char* kElement = std::is_same_v<T, bool>    ? "System.Boolean"
                                         : std::is_same_v<T, int>   ? "System.Int32"
                                         : std::is_same_v<T, float> ? "System.Single"
                                                                    : "System.Double";
        return Nrbf::MakeList(Nrbf::SystemType(kElement), {values.begin(), values.end()});
    }

    template <class T>
    static void Read(const Nrbf::Value& stored, T& value) {
        // The field's current value, which is the new record's default, is passed as the fallback.
        value = stored.Or(value);
    }

    template <class T>
    static void Read(const Nrbf::Value& stored, std::vector<T>& values) {
        for (const Nrbf::Value& item : Nrbf::ReadList(stored)) values.push_back(item.As<T>());
    }
};

}  // namespace

const RecordFormat& RecordFormat::Json() {
    // The format holds no state, so one object, built on the first call, serves every caller.
    static const JsonFormat format;
    return format;
}

const RecordFormat& RecordFormat::Binary() {
    static const BinaryFormat format;
    return format;
}

}  // namespace hh
