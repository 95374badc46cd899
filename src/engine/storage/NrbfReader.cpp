/*
 * Decodes an object stream in the .NET binary format into a graph of values, in two passes. Reader
 * first walks the records through Input, which shrinks its view of the bytes as it hands out
 * fields, and files a Node by id for the objects, arrays and strings it meets. It then resolves
 * nodes from the root down, since a reference may name a record that comes later. Names stay views
 * into the caller's bytes until they are copied into the result, so the bytes must outlive the
 * Reader. Two budgets and a weight per node bound the memory, and malformed input ends in a thrown
 * Error.
 */
#include <algorithm>
#include <cstring>
#include <deque>
#include <limits>
#include <unordered_map>

#include "engine/storage/Nrbf.h"
#include "engine/storage/NrbfFormat.h"

namespace hh::Nrbf {
namespace {

/// How many times larger than its bytes a graph may be once everything shared is counted at each use.
constexpr std::size_t kMaxExpansion = 256;
constexpr std::int32_t kMaxRank = 32;

void Require(bool condition, const char* problem) {
    if (!condition) throw Error(problem);
}

/// A quota that the stream cannot exceed.
class Budget {
public:
    explicit Budget(std::size_t amount) : m_Left(amount) {}

    void Spend(std::size_t amount) {
        // Compared before subtracting, as the unsigned remainder would otherwise wrap to a huge
        // allowance.
        Require(amount <= m_Left, "The stream describes more data than it can hold");
        m_Left -= amount;
    }

private:
    std::size_t m_Left;
};

/// The format's plain fields.
class Input {
public:
    explicit Input(std::string_view bytes) : m_Rest(bytes) {}

    // Copies the field in the machine's own byte order, so a little-endian host is needed. An enum
    // taken this way may hold a number that has no enumerator, which the switches further down
    // must reject.
    template <class T>
    T Take() {
        T value;
        std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
        return value;
    }

    /// Of things that are at least a byte each and still to come.
    std::size_t TakeCount() {
        const std::size_t count = TakeLength();
        Require(count <= m_Rest.size(), "A count exceeds the stream");
        return count;
    }

    // Not held against the bytes left, since a run of nulls covers many array items with one short
    // record. Reader's slot budget bounds the arrays instead.
    std::size_t TakeLength() {
        const auto length = Take<std::int32_t>();
        Require(length >= 0, "A length is negative");
        return static_cast<std::size_t>(length);
    }

    /// Its length comes first, seven bits to a byte.
    std::string_view TakeString() {
        std::uint64_t length = 0;
        // Low bits come first, and the top bit of a byte says that another follows: AC 02 gives
        // 0x2C + (2 << 7) = 300. Five bytes reach 35 bits, which is why the sum is 64 bits wide.
        for (int shift = 0; shift < 35; shift += 7) {
            const auto byte = Take<std::uint8_t>();
            length |= std::uint64_t{byte & 0x7Fu} << shift;
            if (byte < 0x80) return TakeBytes(length);
        }
        throw Error("A string's length does not end");
    }

    Value TakePrimitive(PrimitiveType type) {
        switch (type) {
            case PrimitiveType::Boolean:
                return Take<std::uint8_t>() != 0;
            case PrimitiveType::Byte:
                return std::int32_t{Take<std::uint8_t>()};
            case PrimitiveType::SByte:
                return std::int32_t{Take<std::int8_t>()};
            case PrimitiveType::Int16:
                return std::int32_t{Take<std::int16_t>()};
            case PrimitiveType::UInt16:
                return std::int32_t{Take<std::uint16_t>()};
            case PrimitiveType::Int32:
                return Take<std::int32_t>();
            case PrimitiveType::UInt32:
                return std::int64_t{Take<std::uint32_t>()};
            case PrimitiveType::Int64:
            case PrimitiveType::TimeSpan:
                return Take<std::int64_t>();
            case PrimitiveType::UInt64:
                // Values above the int64 maximum are clamped to it, as a plain cast would turn
                // them negative: 2^63 becomes 2^63 - 1.
                return static_cast<std::int64_t>(
                    std::min<std::uint64_t>(Take<std::uint64_t>(), std::numeric_limits<std::int64_t>::max()));
            case PrimitiveType::Single:
                return Take<float>();
            case PrimitiveType::Double:
                return Take<double>();
            case PrimitiveType::Decimal:
                return std::string(TakeString());
            case PrimitiveType::Char:
                return TakeCharacter();
            case PrimitiveType::DateTime:
                return TakeDate();
            case PrimitiveType::None:
                break;
        }
        throw Error("Unknown primitive type");
    }

private:
    std::string_view TakeBytes(std::uint64_t count) {
        Require(count <= m_Rest.size(), "The stream ends too early");
        const std::string_view bytes = m_Rest.substr(0, count);
        m_Rest.remove_prefix(count);
        return bytes;
    }

    std::string TakeCharacter() {
        const auto lead = Take<std::uint8_t>();
        // The count of leading ones is the length of the sequence, lead byte included: 0xE2 has
        // three, so two bytes follow, and 0x41 has none, so the -1 is clamped to 0.
        const int following = std::clamp(std::countl_one(lead) - 1, 0, 3);  // UTF-8
        return static_cast<char>(lead) + std::string(TakeBytes(static_cast<std::uint64_t>(following)));
    }

    DateTime TakeDate() {
        const auto bits = Take<std::uint64_t>();
        const DateTime::Ticks ticks(bits & ((std::uint64_t{1} << kDateTickBits) - 1));
        Require(ticks <= DateTime::kLatest, "A date lies beyond the calendar");
        // The fourth kind is local time in the hour that the clocks repeat.
        return {ticks, std::min(static_cast<DateTime::Kind>(bits >> kDateTickBits), DateTime::Kind::Local)};
    }

    std::string_view m_Rest;
};

/// What a class record declares, for the objects that refer back to it.
struct Layout {
    ClassPtr type;
    std::vector<PrimitiveType> primitives;  // for each member
    std::size_t nameBytes = 0;
};

// The defaults describe a plain object, so a case names just what differs from that. A primitive
// other than None means that the values come bare, without a record around them.
struct DeclaredType {
    PrimitiveType primitive = PrimitiveType::None;
    std::string_view name = kObjectClass;
    std::string_view library;
    bool isArray = false;
};

/// A record with an id. References may point forwards, so they are followed only once the whole stream has been read.
struct Node {
    enum class State { Unresolved, Resolving, Resolved };

    struct Link {
        std::size_t slot;
        std::int32_t id;
    };

    State state = State::Unresolved;
    const Layout* layout = nullptr;  // null for an array or a string
    TypeName elementType;
    std::vector<Value> values;
    std::vector<Link> links;
    Value result;
    /// As a tree: roughly its bytes, and its levels.
    std::size_t weight = 1;
    int height = 0;
};

class Reader {
public:
    explicit Reader(std::string_view bytes)
        : m_In(bytes), m_MaxWeight(bytes.size() * kMaxExpansion), m_Slots(bytes.size()), m_Copies(m_MaxWeight) {}

    Value ReadStream() {
        Require(m_In.Take<RecordType>() == RecordType::StreamHeader, "Not an object stream");
        const auto rootId = m_In.Take<std::int32_t>();
        m_In.Take<std::int32_t>();  // the id of remoting headers
        const auto major = m_In.Take<std::int32_t>();
        const auto minor = m_In.Take<std::int32_t>();
        Require(major == 1 && minor == 0, "Unknown stream version");

        // Records that the root does not lead to are still parsed and checked here, but not
        // resolved.
        for (RecordType type = NextRecord(); type != RecordType::MessageEnd; type = NextRecord()) ReadNode(type, 1);
        return Resolve(rootId, 1).result;
    }

private:
    /// Takes in any library records on the way.
    RecordType NextRecord() {
        for (;;) {
            const auto type = m_In.Take<RecordType>();
            if (type != RecordType::BinaryLibrary) return type;
            const auto id = m_In.Take<std::int32_t>();
            m_Libraries[id] = m_In.TakeString();
        }
    }

    std::string_view TakeLibrary() {
        const auto found = m_Libraries.find(m_In.Take<std::int32_t>());
        Require(found != m_Libraries.end(), "A class names an unknown library");
        return found->second;
    }

    TypeName CopyName(std::string_view name, std::string_view library) {
        // The library alone is charged: the name is a constant or was spelled out in the stream
        // for this use, whereas one library record can be copied for many classes.
        m_Copies.Spend(library.size());
        return {std::string(name), std::string(library)};
    }

    /// Returns its id.
    std::int32_t ReadNode(RecordType type, int depth) {
        Require(depth <= kMaxDepth, "Records are nested too deeply");
        const auto id = m_In.Take<std::int32_t>();
        // Entered before its contents are read, so a nested record that reuses the id is caught
        // too. References into an unordered_map survive later insertions, which lets `node` be
        // used across the recursion.
        const auto [entry, isNew] = m_Nodes.try_emplace(id);
        Require(isNew, "Two records share an id");
        Node& node = entry->second;

        switch (type) {
            case RecordType::ObjectString: {
                const std::string_view text = m_In.TakeString();
                node.result = std::string(text);
                node.weight += text.size();
                node.state = Node::State::Resolved;
                break;
            }
            case RecordType::ClassWithId:
                ReadMembers(node, TakeEarlierLayout(), depth);
                break;
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
                // A negative id marks a value type; the writer gives such ids to the objects it
                // nests in place.
                ReadMembers(node, TakeLayout(type == RecordType::ClassWithMembersAndTypes, id < 0), depth);
                break;
            case RecordType::BinaryArray:
                ReadBinaryArray(node, depth);
                break;
            case RecordType::ArraySinglePrimitive: {
                // Taken in a statement of its own, as C++ leaves the order of evaluating arguments
                // open and the length comes before the element type.
                const std::size_t length = m_In.TakeLength();
                ReadItems(node, length, TakeDeclaredType(BinaryType::Primitive), depth);
                break;
            }
            case RecordType::ArraySingleObject:
                ReadItems(node, m_In.TakeLength(), {}, depth);
                break;
            case RecordType::ArraySingleString:
                ReadItems(node, m_In.TakeLength(), {.name = kStringClass}, depth);
                break;
            default:
                throw Error("Unsupported record type " + std::to_string(static_cast<int>(type)));
        }
        return id;
    }

    DeclaredType TakeDeclaredType(BinaryType kind) {
        switch (kind) {
            case BinaryType::Primitive:
                return TakePrimitiveType();
            case BinaryType::String:
                return {.name = kStringClass};
            case BinaryType::Object:
                return {};
            case BinaryType::SystemClass:
                return {.name = m_In.TakeString()};
            case BinaryType::Class:
                return {.name = m_In.TakeString(), .library = TakeLibrary()};
            case BinaryType::ObjectArray:
                return {.isArray = true};
            case BinaryType::StringArray:
                return {.name = kStringClass, .isArray = true};
            case BinaryType::PrimitiveArray:
                return {.name = TakePrimitiveType().name, .isArray = true};
        }
        throw Error("Unknown member type");
    }

    DeclaredType TakePrimitiveType() {
        DeclaredType declared{.primitive = m_In.Take<PrimitiveType>()};
        Require(declared.primitive != PrimitiveType::None, "Unknown primitive type");
        // A primitive that the table lacks keeps the name kObjectClass, though its values are
        // still read as that primitive.
        for (const auto& [type, name] : kPrimitiveClasses) {
            if (type == declared.primitive) declared.name = name;
        }
        return declared;
    }

    const Layout& TakeLayout(bool hasLibrary, bool isValueType) {
        // A deque keeps its elements in place as it grows at the end, and the nodes point at them.
        Layout& layout = m_Layouts.emplace_back();
        const std::string_view name = m_In.TakeString();
        std::vector<std::string> members(m_In.TakeCount());
        for (std::string& member : members) {
            member = m_In.TakeString();
            layout.nameBytes += member.size();
        }
        std::vector<BinaryType> kinds(members.size());
        for (BinaryType& kind : kinds) kind = m_In.Take<BinaryType>();
        for (const BinaryType kind : kinds) layout.primitives.push_back(TakeDeclaredType(kind).primitive);
        // The class's own library id comes last in the record, after the details of its members.
        layout.type = MakeClass(CopyName(name, hasLibrary ? TakeLibrary() : ""), std::move(members), isValueType);
        return layout;
    }

    const Layout& TakeEarlierLayout() {
        const auto found = m_Nodes.find(m_In.Take<std::int32_t>());
        // A record that names its own id fails here as well, since its node exists but has no
        // layout yet.
        Require(found != m_Nodes.end() && found->second.layout, "An object names an unknown class record");
        return *found->second.layout;
    }

    void ReadMembers(Node& node, const Layout& layout, int depth) {
        // Set before the values are read, so that an object nested in this one can already refer
        // to its class.
        node.layout = &layout;
        node.weight += layout.nameBytes;
        ReadValues(node, layout.primitives.size(), depth, [&](std::size_t slot) { return layout.primitives[slot]; });
    }

    void ReadBinaryArray(Node& node, int depth) {
        const auto shape = m_In.Take<ArrayShape>();
        const auto rank = m_In.Take<std::int32_t>();
        Require(shape <= ArrayShape::RectangularOffset && rank >= 1 && rank <= kMaxRank, "Unknown array shape");
        std::size_t length = 1;
        for (int i = 0; i < rank; ++i) {
            // The dimensions are flattened into one run of items: 2 by 3 gives 6. The product is
            // checked at each step, as a few large lengths overflow it.
            Require(!__builtin_mul_overflow(length, m_In.TakeLength(), &length), "An array is too long");
        }
        if (shape >= ArrayShape::SingleOffset) {
            for (int i = 0; i < rank; ++i) m_In.Take<std::int32_t>();  // lower bounds
        }
        ReadItems(node, length, TakeDeclaredType(m_In.Take<BinaryType>()), depth);
    }

    void ReadItems(Node& node, std::size_t length, const DeclaredType& element, int depth) {
        node.elementType = CopyName(element.name, element.library);
        if (element.isArray) node.elementType.name += "[]";
        ReadValues(node, length, depth, [&](std::size_t) { return element.primitive; });
    }

    template <class PrimitiveAt>
    void ReadValues(Node& node, std::size_t count, int depth, const PrimitiveAt& primitiveAt) {
        // Spent before the resize, so a short stream that claims 2^31 - 1 items fails without
        // allocating them. In total the slots may not outnumber the stream's bytes, even where
        // runs of nulls would describe them in fewer.
        m_Slots.Spend(count);
        node.values.resize(count);
        node.weight += count;
        for (std::size_t slot = 0; slot < count;) {
            if (const PrimitiveType primitive = primitiveAt(slot); primitive != PrimitiveType::None) {
                StorePrimitive(node, slot++, primitive);
                continue;
            }
            const std::size_t filled = ReadRecordInto(node, slot, depth);
            // A run of zero would loop forever, and one past the end would leave `slot` beyond
            // `count`. With 5 slots and 2 filled, a run of 3 fits and one of 4 does not.
            Require(filled >= 1 && filled <= count - slot, "A run of nulls does not fit");
            slot += filled;
        }
    }

    /// Returns how many slots the record fills.
    std::size_t ReadRecordInto(Node& node, std::size_t slot, int depth) {
        switch (const RecordType type = NextRecord()) {
            case RecordType::ObjectNull:
                break;
            case RecordType::ObjectNullMultiple256:
                return m_In.Take<std::uint8_t>();
            case RecordType::ObjectNullMultiple:
                return m_In.TakeLength();
            case RecordType::MemberPrimitiveTyped:
                StorePrimitive(node, slot, m_In.Take<PrimitiveType>());
                break;
            case RecordType::MemberReference:
                node.links.push_back({slot, m_In.Take<std::int32_t>()});
                break;
            default:
                // A nested record is linked like a reference, so Resolve has one way to fill
                // slots.
                node.links.push_back({slot, ReadNode(type, depth + 1)});
        }
        return 1;
    }

    void StorePrimitive(Node& node, std::size_t slot, PrimitiveType type) {
        const Value& value = node.values[slot] = m_In.TakePrimitive(type);
        if (value.Is<std::string>()) node.weight += value.As<std::string>().size();
    }

    // Fills a node's slots from the nodes it links to, depth first, and keeps the result, so that
    // a part with many users is built once. The depth is that of the path taken now, from 1 at the
    // root.
    const Node& Resolve(std::int32_t id, int depth) {
        const auto found = m_Nodes.find(id);
        Require(found != m_Nodes.end(), "A reference leads nowhere");
        Node& node = found->second;
        Require(node.state != Node::State::Resolving, "The graph has a cycle");
        // A finished node is held to the limit as well, by the height it already has: were
        // kMaxDepth 100, a part of height 3 first met at depth 5 would be refused at depth 98.
        Require(depth + node.height <= kMaxDepth, "The graph is too deep");
        if (node.state == Node::State::Resolved) return node;

        node.state = Node::State::Resolving;
        for (const Node::Link& link : node.links) {
            const Node& child = Resolve(link.id, depth + 1);
            node.height = std::max(node.height, child.height + 1);
            // A shared child counts at each use, so in a chain of nodes that each link twice to
            // the next, the weight doubles with every level. Checking after each addition stops
            // this long before the sum could overflow.
            node.weight += child.weight;
            Require(node.weight <= m_MaxWeight, "The graph repeats its parts too often");
            // A string is copied into each slot that links to it, unlike objects and arrays, which
            // are shared through pointers. Its weight is its size plus 1, so 50 links to 1000
            // bytes spend 50050.
            if (child.result.Is<std::string>()) m_Copies.Spend(child.weight);
            node.values[link.slot] = child.result;
        }
        node.result = node.layout ? MakeObject(node.layout->type, std::move(node.values))
                                  : MakeArray(std::move(node.elementType), std::move(node.values));
        node.state = Node::State::Resolved;
        return node;
    }

    Input m_In;
    // Declared ahead of m_Copies, whose initialiser reads it; members are initialised in the order
    // of declaration.
    std::size_t m_MaxWeight;
    Budget m_Slots;   // members and items
    Budget m_Copies;  // bytes of text that the stream holds once and the graph holds again and again
    std::unordered_map<std::int32_t, std::string_view> m_Libraries;
    std::unordered_map<std::int32_t, Node> m_Nodes;
    std::deque<Layout> m_Layouts;
};

}  // namespace

Value Read(std::string_view bytes) { return Reader(bytes).ReadStream(); }

}  // namespace hh::Nrbf
