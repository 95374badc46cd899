#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

// The numbers of MS-NRBF, for its reader and writer.
namespace hh::Nrbf {

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory");

enum class RecordType : std::uint8_t {
    StreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    ObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17
};

enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

enum class ArrayShape : std::uint8_t { Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset };

enum class PrimitiveType : std::uint8_t {
    None = 0,  // not the format's: the value is a record
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16
};

inline constexpr std::string_view kStringClass = "System.String";
inline constexpr std::string_view kObjectClass = "System.Object";

struct PrimitiveClass {
    PrimitiveType type;
    std::string_view name;
};

/// The primitives that a `Value` holds as they are, in the order of its alternatives.
inline constexpr PrimitiveClass kPrimitiveClasses[]{
    {PrimitiveType::Boolean, "System.Boolean"}, {PrimitiveType::Int32, "System.Int32"},
    {PrimitiveType::Int64, "System.Int64"},     {PrimitiveType::Single, "System.Single"},
    {PrimitiveType::Double, "System.Double"},   {PrimitiveType::DateTime, "System.DateTime"}};

/// A date's kind lies above this many bits of ticks.
inline constexpr int kDateTickBits = 62;

}  // namespace hh::Nrbf
