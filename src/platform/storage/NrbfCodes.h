/*
 * Names the numbers that stand in the stream itself, so changing one breaks every stored file. The
 * reader casts raw bytes to these enums, so a variable may hold a value that has no name here.
 */
#pragma once

#include <cstdint>

// The one-byte codes of the stream, shared by the reader and the writer.
namespace dusk::Nrbf {

enum class Record : uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClass = 2,
    Class = 3,
    TypedSystemClass = 4,
    TypedClass = 5,
    String = 6,
    Array = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    ShortNullRun = 13,
    LongNullRun = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

enum class MemberType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class Primitive : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SignedByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

// The reader takes every shape from SingleOffset upwards to carry a lower bound, and refuses those
// above RectangularOffset, so the order matters.
enum class ArrayShape : uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

constexpr int32_t kMajorVersion = 1;
constexpr int32_t kMinorVersion = 0;

}  // namespace dusk::Nrbf
