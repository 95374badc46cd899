/*
 * Builds and reads the usual stored shapes, such as enumerations, lists and string-keyed
 * dictionaries, as ordinary objects and arrays. The makers all end in MakeObject, which ties one
 * value to each member name of a class, and the readers get those values back by name through the
 * subscript operator. A member that is absent reads as null, and the dictionary code relies on
 * this to tell an empty dictionary from a value of another shape.
 */
#include "engine/storage/Nrbf.h"

#include <algorithm>

#include "engine/storage/NrbfFormat.h"

namespace hh::Nrbf {
namespace {

constexpr std::string_view kCoreLibrary = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// An argument without a library gets the core library's full name, since it is spelled out inside
// the text. Each argument leaves a comma behind, and the last one is overwritten by the closing
// bracket, so there must be at least one argument.
TypeName GenericType(std::string_view name, std::initializer_list<TypeName> arguments) {
    std::string text = "System.Collections.Generic.";
    text.append(name).append("`").append(std::to_string(arguments.size())).append("[");
    for (const TypeName& argument : arguments) {
        text.append("[").append(argument.name).append(", ");
        text.append(argument.library.empty() ? kCoreLibrary : argument.library).append("],");
    }
    text.back() = ']';
    return {std::move(text), {}};
}

bool IsPrime(std::int32_t number) {
    // Dividing instead of squaring the divisor keeps the test from overflowing near the top of the
    // range.
    for (std::int32_t divisor = 2; divisor <= number / divisor; ++divisor) {
        if (number % divisor == 0) return false;
    }
    return true;
}

/// The size that a dictionary's table has grown to with that many entries: 0, 3, 7, 17, 37...
std::int32_t HashSizeFor(std::int32_t count) {
    std::int32_t size = 0;
    while (size < count) {
        // For four entries, 3 is too small, and its double 6 is raised to the prime 7. Three
        // entries still fit in 3.
        size = std::max(3, size * 2);
        while (!IsPrime(size)) ++size;
    }
    return size;
}

}  // namespace

TypeName GameType(std::string_view name) { return {std::string(name), std::string(kGameLibrary)}; }

TypeName SystemType(std::string_view name) { return {std::string(name), {}}; }

const Value& Value::operator[](std::string_view member) const {
    // Static, because a reference to it is returned.
    static const Value kMissing;
    const Object& object = *As<ObjectPtr>();
    const auto& names = object.type->members;
    const auto found = std::find(names.begin(), names.end(), member);
    // A name's position among the members is also its value's position, which the count check in
    // MakeObject guarantees.
    return found == names.end() ? kMissing : object.values[static_cast<std::size_t>(found - names.begin())];
}

const Value& Value::Expect(std::string_view className) const {
    if (!Is<ObjectPtr>() || As<ObjectPtr>()->type->type.name != className) {
        throw Error("A stored value is not a " + std::string(className));
    }
    return *this;
}

ClassPtr MakeClass(TypeName type, std::vector<std::string> members, bool isValueType) {
    return std::make_shared<Class>(Class{std::move(type), std::move(members), isValueType});
}

Value MakeObject(ClassPtr type, std::vector<Value> values) {
    if (values.size() != type->members.size()) throw Error("Wrong number of members for " + type->type.name);
    return ObjectPtr(std::make_shared<Object>(Object{std::move(type), std::move(values)}));
}

Value MakeArray(TypeName elementType, std::vector<Value> items) {
    return ArrayPtr(std::make_shared<Array>(Array{std::move(elementType), std::move(items)}));
}

Value MakeEnum(TypeName type, std::int32_t number) {
    return MakeObject(MakeClass(std::move(type), {"value__"}, true), {number});
}

Value MakeList(const TypeName& elementType, std::vector<Value> items) {
    // Counted before the items are moved away.
    const auto count = static_cast<std::int32_t>(items.size());
    return MakeObject(MakeClass(GenericType("List", {elementType}), {"_items", "_size", "_version"}),
                      {MakeArray(elementType, std::move(items)), count, count});
}

Value MakeDictionary(const TypeName& valueType, Entries entries) {
    static const TypeName kKeyType = SystemType(kStringClass);
    // One comparer object is shared by all dictionaries made here.
    static const Value kComparer = MakeObject(MakeClass(GenericType("GenericEqualityComparer", {kKeyType}), {}), {});

    const auto count = static_cast<std::int32_t>(entries.size());
    std::vector<std::string> members{"Version", "Comparer", "HashSize"};
    std::vector<Value> values{count, kComparer, HashSizeFor(count)};
    // An empty dictionary gets no pairs member at all, so its class has three members instead of
    // four.
    if (count > 0) {
        const ClassPtr pair = MakeClass(GenericType("KeyValuePair", {kKeyType, valueType}), {"key", "value"}, true);
        std::vector<Value> pairs;
        pairs.reserve(entries.size());
        for (auto& [key, value] : entries) pairs.push_back(MakeObject(pair, {std::move(key), std::move(value)}));
        members.emplace_back("KeyValuePairs");
        values.push_back(MakeArray(pair->type, std::move(pairs)));
    }
    return MakeObject(MakeClass(GenericType("Dictionary", {kKeyType, valueType}), std::move(members)),
                      std::move(values));
}

std::int32_t ReadEnum(const Value& value) { return value["value__"].As<std::int32_t>(); }

std::vector<Value> ReadList(const Value& list) {
    if (list.IsNull()) return {};
    const auto& items = list["_items"].As<ArrayPtr>()->items;
    const std::int32_t size = list["_size"].As<std::int32_t>();
    // The array may be longer than the list: a size of 3 with four slots gives the first three
    // items.
    if (size < 0 || size > std::ssize(items)) throw Error("A stored list is longer than its array");
    return {items.begin(), items.begin() + size};
}

Entries ReadDictionary(const Value& dictionary) {
    Entries entries;
    if (dictionary.IsNull()) return entries;
    const Value& pairs = dictionary["KeyValuePairs"];
    if (pairs.IsNull()) {
        // Without pairs, an integer HashSize is what marks an empty dictionary.
        if (!dictionary["HashSize"].Is<std::int32_t>()) throw Error("A stored value is not a dictionary");
        return entries;
    }
    const auto& items = pairs.As<ArrayPtr>()->items;
    entries.reserve(items.size());
    // Pairs keep their stored order, and repeated keys are all kept. A key that is not a string
    // throws.
    for (const Value& pair : items) entries.emplace_back(pair["key"].As<std::string>(), pair["value"]);
    return entries;
}

}  // namespace hh::Nrbf
