#pragma once
// The bytes a file block is made of, written out by hand: little-endian ints and IEEE doubles.
#include "document/archive.h"

#include <bit>
#include <cstdint>
#include <initializer_list>

namespace qor::test {

inline void AppendLittleEndian(Bytes& bytes, std::uint64_t value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

inline Bytes DoubleBytes(std::initializer_list<double> values)
{
    Bytes bytes;
    for (double value : values)
        AppendLittleEndian(bytes, std::bit_cast<std::uint64_t>(value), 8);
    return bytes;
}

inline Bytes IntBytes(std::int32_t value)
{
    Bytes bytes;
    AppendLittleEndian(bytes, static_cast<std::uint32_t>(value), 4);
    return bytes;
}

inline Bytes Joined(std::initializer_list<Bytes> parts)
{
    Bytes bytes;
    for (const Bytes& part : parts)
        bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

} // namespace qor::test
