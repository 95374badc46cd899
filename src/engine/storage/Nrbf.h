#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/storage/DateTime.h"

/// MS-NRBF, the object-graph format of the stored files. A graph is immutable plain data: the names in a file are only
/// ever text, and never decide what is built.
namespace hh::Nrbf {

/// Bytes that are not a sound stream, or a value that is not what its reader asked for.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The library under which the game's own classes are written.
inline constexpr std::string_view kGameLibrary = "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

struct TypeName {
    std::string name;
    /// Empty for the format's core library.
    std::string library;

    bool operator==(const TypeName&) const = default;
};

TypeName GameType(std::string_view name);
/// Such as "System.String", "System.Int32" or "System.Object".
TypeName SystemType(std::string_view name);

struct Class {
    TypeName type;
    std::vector<std::string> members;
    /// Written in place, like an enumeration or a key-value pair, instead of by reference.
    bool isValueType = false;

    bool operator==(const Class&) const = default;
};
using ClassPtr = std::shared_ptr<const Class>;

struct Object;
struct Array;
using ObjectPtr = std::shared_ptr<const Object>;
using ArrayPtr = std::shared_ptr<const Array>;

/// Null, a primitive, a string, an object or an array. The format's other integers are read as the next wider one here,
/// a time span as its ticks, and a character or a decimal as a string.
class Value {
public:
    using Data = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, DateTime, std::string,
                              ObjectPtr, ArrayPtr>;

    Value() = default;
    template <class T>
    requires std::is_constructible_v<Data, T> Value(T data) : m_Data(std::move(data)) {}

    const Data& Get() const { return m_Data; }
    bool IsNull() const { return Is<std::monostate>(); }
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(m_Data);
    }

    /// Throws `Error` unless the value is exactly a `T`.
    template <class T>
    const T& As() const {
        if (!Is<T>()) throw Error("A stored value has the wrong type");
        return std::get<T>(m_Data);
    }
    /// The same, except that null gives the fallback.
    template <class T>
    T Or(T fallback) const {
        return IsNull() ? std::move(fallback) : As<T>();
    }

    /// The object's member, or null if it has none of that name. Throws `Error` if this is no object.
    const Value& operator[](std::string_view member) const;
    /// Throws `Error` unless this is an object of that class, from whatever library.
    const Value& Expect(std::string_view className) const;

private:
    Data m_Data;
};

struct Object {
    ClassPtr type;
    /// One for each of the class's members.
    std::vector<Value> values;
};

/// An array of several dimensions is read as one, row after row.
struct Array {
    TypeName elementType;
    std::vector<Value> items;
};

/// Make a class once and share it among its objects. The members' declared types are taken from the values.
ClassPtr MakeClass(TypeName type, std::vector<std::string> members, bool isValueType = false);
Value MakeObject(ClassPtr type, std::vector<Value> values);
Value MakeArray(TypeName elementType, std::vector<Value> items);

// The standard forms of enumerations, lists and string-keyed dictionaries. The readers throw `Error` for another form.

using Entries = std::vector<std::pair<std::string, Value>>;

Value MakeEnum(TypeName type, std::int32_t number);
Value MakeList(const TypeName& elementType, std::vector<Value> items);
Value MakeDictionary(const TypeName& valueType, Entries entries);

std::int32_t ReadEnum(const Value& value);
/// Null reads as empty, here and for a dictionary.
std::vector<Value> ReadList(const Value& list);
Entries ReadDictionary(const Value& dictionary);

/// `root` is an object or an array.
std::string Write(const Value& root);

/// Throws `Error` for anything but a sound stream. The result is safe to walk recursively: it has no cycle, is at most
/// `kMaxDepth` deep, and even with every shared part counted at each use is within a fixed multiple of the input's
/// size.
Value Read(std::string_view bytes);

inline constexpr int kMaxDepth = 64;

}  // namespace hh::Nrbf
