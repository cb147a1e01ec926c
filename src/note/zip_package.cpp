/*
 * Builds an uncompressed ZIP archive in memory. Add only records the name and content. Bytes
 * writes each entry, in the order added, as a local header followed by its data, while collecting
 * the matching central directory record. It then appends the directory and the end record that
 * points at it. Each size, count and offset passes through Size32 or Size16, which throw
 * length_error when the value would not fit its field.
 */
#include "note/zip_package.h"

#include <array>
#include <stdexcept>

namespace qor {
namespace {

constexpr std::uint16_t kVersion = 20;      // 2.0: what a stored entry needs
constexpr std::uint16_t kUtf8Names = 0x800; // general purpose bit 11
constexpr std::uint16_t kDosDate = (0 << 9) | (1 << 5) | 1; // 1980-01-01
constexpr std::uint16_t kDosTime = 0;

// Builds the table once, so Crc32 processes one byte per lookup.
std::array<std::uint32_t, 256> CrcTable()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

void Put16(std::string& out, std::uint32_t value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// Sizes beyond what the fields hold would need ZIP64, which no note comes near.
std::uint32_t Fitting(std::size_t size, std::size_t limit)
{
    if (size > limit)
        throw std::length_error("a package beyond the plain ZIP format's limits");
    return static_cast<std::uint32_t>(size);
}

std::uint32_t Size32(std::size_t size) { return Fitting(size, 0xFFFFFFFEu); }
std::uint32_t Size16(std::size_t size) { return Fitting(size, 0xFFFFu); }

// What the local header and the central directory record share, from "version needed" on.
void PutCommon(std::string& out, const std::string& name, const std::string& content)
{
    Put16(out, kVersion);
    Put16(out, kUtf8Names);
    Put16(out, 0); // stored
    Put16(out, kDosTime);
    Put16(out, kDosDate);
    Put32(out, Crc32(content));
    // Compressed and uncompressed sizes are equal because entries are stored without compression.
    Put32(out, Size32(content.size()));
    Put32(out, Size32(content.size()));
    Put16(out, Size16(name.size()));
    Put16(out, 0); // extra field
}

} // namespace

std::uint32_t Crc32(const std::string& bytes)
{
    static const std::array<std::uint32_t, 256> table = CrcTable();
    std::uint32_t c = 0xFFFFFFFFu;
    // Each byte is folded into the low eight bits of the running value through the table.
    for (unsigned char byte : bytes)
        c = table[(c ^ byte) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void ZipPackage::Add(const std::string& name, const std::string& content)
{
    // Names are not checked for duplicates; each call appends a new entry.
    entries_.push_back({name, content});
}

std::string ZipPackage::Bytes() const
{
    std::string out;
    std::string directory;
    for (const Entry& entry : entries_) {
        // The offset of this entry's local header, recorded in its directory record so a reader
        // can locate the entry.
        const std::uint32_t offset = Size32(out.size());
        Put32(out, 0x04034B50);
        PutCommon(out, entry.name, entry.content);
        out += entry.name;
        out += entry.content;

        Put32(directory, 0x02014B50);
        Put16(directory, kVersion); // made by: MS-DOS attributes
        PutCommon(directory, entry.name, entry.content);
        Put16(directory, 0); // comment
        Put16(directory, 0); // disk
        Put16(directory, 0); // internal attributes
        Put32(directory, 0); // external attributes
        Put32(directory, offset);
        directory += entry.name;
    }
    // The directory starts right after the last entry's data.
    const std::uint32_t directoryOffset = Size32(out.size());
    out += directory;
    Put32(out, 0x06054B50);
    // Both disk numbers are 0: the archive is one part, so the entry count on this disk equals the
    // total count.
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, Size16(entries_.size()));
    Put16(out, Size16(entries_.size()));
    Put32(out, Size32(directory.size()));
    Put32(out, directoryOffset);
    Put16(out, 0); // comment
    return out;
}

} // namespace qor
