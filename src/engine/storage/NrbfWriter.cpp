/*
 * Encodes a graph of values as an object stream in the .NET binary format. Writer queues the root
 * and writes the queue's entries in turn; a member that is an array or a reference-type object
 * becomes a reference and is queued when first seen, while value-type objects and new strings are
 * written in place. DeclaredType works out how a type is spelled, and WrittenClass lets later
 * objects reuse a class record that fits their values. Record and library ids come from one
 * counter, so the order of calls shapes the output. The maps and the queue point into the graph,
 * which must stay unchanged meanwhile.
 */
#include <algorithm>
#include <deque>
#include <unordered_map>

#include "engine/storage/Nrbf.h"
#include "engine/storage/NrbfFormat.h"

namespace hh::Nrbf {
namespace {

constexpr std::int32_t kRootId = 1;

// Counts on the variant's alternatives from 1 up standing in the order of kPrimitiveClasses: index
// 1 is entry 0. Index 0 and those past the table give None.
PrimitiveType PrimitiveOf(const Value& value) {
    const std::size_t index = value.Get().index();
    const bool isPrimitive = index >= 1 && index <= std::size(kPrimitiveClasses);
    return isPrimitive ? kPrimitiveClasses[index - 1].type : PrimitiveType::None;
}

/// The type that a member or an array's elements are declared with.
struct DeclaredType {
    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;
    const TypeName* type = nullptr;
    bool isArray = false;  // of `type`

    static DeclaredType Named(const TypeName& type) {
        if (!type.library.empty()) return {.kind = BinaryType::Class, .type = &type};
        if (type.name == kStringClass) return {BinaryType::String};
        if (type.name == kObjectClass) return {BinaryType::Object};
        for (const auto& [primitive, name] : kPrimitiveClasses) {
            if (type.name == name) return {BinaryType::Primitive, primitive};
        }
        return {.kind = BinaryType::SystemClass, .type = &type};
    }

    static DeclaredType Of(const Value& value) {
        if (value.IsNull()) return {BinaryType::Object};
        if (value.Is<std::string>()) return {BinaryType::String};
        if (value.Is<ArrayPtr>()) return Named(value.As<ArrayPtr>()->elementType).ArrayOf();
        if (!value.Is<ObjectPtr>()) return {BinaryType::Primitive, PrimitiveOf(value)};
        const TypeName& type = value.As<ObjectPtr>()->type->type;
        // Not through Named: an object without a library stays a system class, even under a name
        // that Named would take for a string or a primitive.
        return {.kind = type.library.empty() ? BinaryType::SystemClass : BinaryType::Class, .type = &type};
    }

    DeclaredType ArrayOf() const {
        switch (kind) {
            case BinaryType::Primitive:
                return {BinaryType::PrimitiveArray, primitive};
            case BinaryType::String:
                return {BinaryType::StringArray};
            case BinaryType::Object:
                return {BinaryType::ObjectArray};
            default:
                return {.kind = kind, .type = type, .isArray = true};
        }
    }

    bool Accepts(const Value& value) const {
        if (value.IsNull()) return kind != BinaryType::Primitive;
        const DeclaredType other = Of(value);
        // With equal kinds both types are set or both are null, so the dereference meets no null
        // pointer.
        return kind == other.kind && primitive == other.primitive && isArray == other.isArray &&
               (type == other.type || *type == *other.type);
    }
};

/// A class record that later objects can refer back to.
struct WrittenClass {
    std::int32_t id;
    const Class* type;
    std::vector<DeclaredType> members;

    // Depends on the values as well as the class. If the first object had null in a member, that
    // member is declared as a plain object, so a later one with text there needs a class record of
    // its own. The other way round, null fits a member declared as a string.
    bool Describes(const Object& object) const {
        return (type == object.type.get() || *type == *object.type) &&
               std::ranges::equal(members, object.values, &DeclaredType::Accepts);
    }
};

/// Writes breadth first and numbers the records as the format's usual writers do, so equal graphs give equal bytes.
class Writer {
public:
    std::string WriteStream(const Value& root) && {
        Put(RecordType::StreamHeader);
        for (const std::int32_t field : {kRootId, -1, 1, 0}) Put(field);  // root, no remoting headers, version 1.0
        Schedule(root);
        for (; !m_Queue.empty(); m_Queue.pop_front()) {
            const auto [id, value] = m_Queue.front();
            if (value->Is<ArrayPtr>()) {
                WriteArray(id, *value->As<ArrayPtr>());
            } else {
                WriteObject(id, *value->As<ObjectPtr>());
            }
        }
        Put(RecordType::MessageEnd);
        return std::move(m_Out);
    }

private:
    template <class T>
    void Put(T value) {
        // The size of T is the width of the field, so callers must pass the exact type: a bare
        // 64-bit size_t would put 8 bytes where a length has 4.
        m_Out.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    void PutLength(std::size_t length) { Put(static_cast<std::int32_t>(length)); }

    void PutString(std::string_view text, std::string_view suffix = {}) {
        std::size_t length = text.size() + suffix.size();
        // Seven bits to a byte, lowest first, with the top bit set while more follow: 300 gives AC
        // 02. The suffix counts towards the length.
        for (; length >= 0x80; length >>= 7) Put(static_cast<std::uint8_t>(length | 0x80));
        Put(static_cast<std::uint8_t>(length));
        m_Out.append(text).append(suffix);
    }

    void PutPrimitive(const Value& value) {
        // Alternatives that are neither numbers nor dates write nothing, so callers check for a
        // primitive first.
        std::visit(
            [this]<class T>(const T& data) {
                if constexpr (std::is_arithmetic_v<T>) {
                    Put(data);
                } else if constexpr (std::is_same_v<T, DateTime>) {
                    const auto kind = static_cast<std::uint64_t>(data.kind);
                    Put(static_cast<std::uint64_t>(data.ticks.count()) | kind << kDateTickBits);
                }
            },
            value.Get());
    }

    // The counterpart of the reader's TakeDeclaredType, so the order must match: primitive, name,
    // library id. WriteLibrary must have run for the type, or `at` throws.
    void PutTypeDetails(const DeclaredType& declared) {
        if (declared.primitive != PrimitiveType::None) Put(declared.primitive);
        if (declared.type) PutString(declared.type->name, declared.isArray ? "[]" : "");
        if (declared.kind == BinaryType::Class) Put(m_Libraries.at(declared.type->library));
    }

    /// Must come before the record that names the type.
    void WriteLibrary(const TypeName* type) {
        if (!type || type->library.empty() || !m_Libraries.try_emplace(type->library, m_NextId).second) return;
        Put(RecordType::BinaryLibrary);
        Put(m_NextId++);
        PutString(type->library);
    }

    /// The id, and whether it is new. Every look-up but a repeat of the last one uses a number up, new or not.
    template <class Key>
    std::pair<std::int32_t, bool> Identify(std::unordered_map<Key, std::int32_t>& ids, Key key) {
        const auto [entry, isNew] = ids.try_emplace(key, m_NextId);
        // With m_NextId 5 and m_LastId 4, finding id 2 moves the counter to 6; finding 2 again
        // leaves it there. The next new key gets 6, and 5 goes unused.
        if (std::exchange(m_LastId, entry->second) != entry->second) ++m_NextId;
        return {entry->second, isNew};
    }

    // Knows objects by address, so equal but separate ones stay separate. The value must hold an
    // array or an object, which goes for the root too.
    std::int32_t Schedule(const Value& value) {
        const void* address =
            value.Is<ArrayPtr>() ? static_cast<const void*>(value.As<ArrayPtr>().get()) : value.As<ObjectPtr>().get();
        const auto [id, isNew] = Identify(m_ObjectIds, address);
        if (isNew) m_Queue.emplace_back(id, &value);
        return id;
    }

    void WriteReference(std::int32_t id) {
        Put(RecordType::MemberReference);
        Put(id);
    }

    void WriteString(std::string_view text) {
        const auto [id, isNew] = Identify(m_StringIds, text);
        if (!isNew) return WriteReference(id);
        Put(RecordType::ObjectString);
        Put(id);
        PutString(text);
    }

    /// Anything but a primitive whose type is declared.
    void WriteRecord(const Value& value) {
        if (value.IsNull()) {
            Put(RecordType::ObjectNull);
        } else if (value.Is<std::string>()) {
            WriteString(value.As<std::string>());
        } else if (const PrimitiveType primitive = PrimitiveOf(value); primitive != PrimitiveType::None) {
            Put(RecordType::MemberPrimitiveTyped);
            Put(primitive);
            PutPrimitive(value);
        } else if (value.Is<ObjectPtr>() && value.As<ObjectPtr>()->type->isValueType) {
            // A value type is written out again at each use, with the current number negated: at 7
            // it gets -7 and the counter goes to 8.
            WriteObject(-m_NextId++, *value.As<ObjectPtr>());
        } else {
            WriteReference(Schedule(value));
        }
    }

    void WriteObject(std::int32_t id, const Object& object) {
        // The iterator must be done with before the members are written, as a nested object can
        // add to m_Classes and invalidate it.
        const auto earlier = std::ranges::find_if(m_Classes, [&](const auto& c) { return c.Describes(object); });
        if (earlier == m_Classes.end()) {
            WriteClass(id, object);
        } else {
            Put(RecordType::ClassWithId);
            Put(id);
            Put(earlier->id);
        }
        for (const Value& value : object.values) {
            if (PrimitiveOf(value) == PrimitiveType::None) {
                WriteRecord(value);
            } else {
                PutPrimitive(value);
            }
        }
    }

    void WriteClass(std::int32_t id, const Object& object) {
        const TypeName& type = object.type->type;
        std::vector<DeclaredType> members;
        WriteLibrary(&type);
        // Library records cannot stand inside the class record, so those of the class and its
        // members go out first.
        for (const Value& value : object.values) WriteLibrary(members.emplace_back(DeclaredType::Of(value)).type);

        Put(type.library.empty() ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
        Put(id);
        PutString(type.name);
        // The count is that of the values, so the class must name exactly as many members.
        PutLength(members.size());
        for (const std::string& name : object.type->members) PutString(name);
        for (const DeclaredType& member : members) Put(member.kind);
        for (const DeclaredType& member : members) PutTypeDetails(member);
        if (!type.library.empty()) Put(m_Libraries.at(type.library));
        m_Classes.push_back({id, object.type.get(), std::move(members)});
    }

    void WriteArray(std::int32_t id, const Array& array) {
        const DeclaredType element = DeclaredType::Named(array.elementType);
        WriteLibrary(element.type);
        switch (element.kind) {
            case BinaryType::Primitive:
                Put(RecordType::ArraySinglePrimitive);
                break;
            case BinaryType::String:
                Put(RecordType::ArraySingleString);
                break;
            case BinaryType::Object:
                Put(RecordType::ArraySingleObject);
                break;
            default:
                Put(RecordType::BinaryArray);
        }
        Put(id);
        // The type is set just for elements of a class, which take the general array record with
        // shape and rank. The reader flattens rectangular arrays, so one of 2 by 3 comes out as a
        // single row of 6.
        if (element.type) {
            Put(ArrayShape::Single);
            PutLength(1);  // the rank
        }
        PutLength(array.items.size());
        if (element.type) Put(element.kind);
        PutTypeDetails(element);

        for (const Value& item : array.items) {
            if (element.kind != BinaryType::Primitive) {
                WriteRecord(item);
            } else if (element.Accepts(item)) {
                PutPrimitive(item);
            } else {
                // A null ends up here too, as bare primitives have no way to spell it.
                throw Error("An array of " + array.elementType.name + " holds something else");
            }
        }
    }

    std::string m_Out;
    std::int32_t m_NextId = kRootId;
    // No record has the id 0, so the first look-up uses up its number.
    std::int32_t m_LastId = 0;
    std::deque<std::pair<std::int32_t, const Value*>> m_Queue;
    std::unordered_map<const void*, std::int32_t> m_ObjectIds;
    std::unordered_map<std::string_view, std::int32_t> m_StringIds;
    std::unordered_map<std::string_view, std::int32_t> m_Libraries;
    std::vector<WrittenClass> m_Classes;
};

}  // namespace

std::string Write(const Value& root) { return Writer().WriteStream(root); }

}  // namespace hh::Nrbf
