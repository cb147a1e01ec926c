/*
 * Walks a ZIP archive through its central directory. The end record gives the entry count and
 * where the directory starts. Each directory header gives the entry's method, checksum, size, name
 * and local header offset, and the data is cut out after that local header. A wrong signature, or
 * a local name that differs from the directory's, gives an empty list.
 */
#include "zip_reader.h"

namespace qor {
namespace {

// Little-endian read of size bytes, from the highest down: bytes 50 4B 05 06 give 0x06054B50. at()
// throws std::out_of_range past the end.
std::uint32_t Get(const std::string& bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(i)));
    return value;
}

} // namespace

std::vector<ZipEntry> ReadZip(const std::string& bytes)
{
    // The end record must be exactly the last 22 bytes, so an archive with a trailing comment
    // reads as empty.
    if (bytes.size() < 22 || Get(bytes, bytes.size() - 22, 4) != 0x06054B50)
        return {};
    const std::size_t end = bytes.size() - 22;
    const std::uint32_t count = Get(bytes, end + 10, 2);
    std::size_t at = Get(bytes, end + 16, 4);
    std::vector<ZipEntry> entries;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (Get(bytes, at, 4) != 0x02014B50)
            return {};
        ZipEntry entry;
        entry.method = static_cast<std::uint16_t>(Get(bytes, at + 10, 2));
        entry.crc = Get(bytes, at + 16, 4);
        const std::uint32_t size = Get(bytes, at + 20, 4);
        const std::uint32_t nameLength = Get(bytes, at + 28, 2);
        const std::uint32_t local = Get(bytes, at + 42, 4);
        entry.name = bytes.substr(at + 46, nameLength);
        if (Get(bytes, local, 4) != 0x04034B50 || bytes.substr(local + 30, nameLength) != entry.name)
            return {};
        // Data follows the local header's 30 bytes, its name and its own extra field, whose length
        // is read here and may differ from the directory's.
        entry.content = bytes.substr(local + 30 + nameLength + Get(bytes, local + 28, 2), size);
        entries.push_back(entry);
        // The next directory header follows this one's 46 bytes, name, extra field and comment.
        at += 46 + nameLength + Get(bytes, at + 30, 2) + Get(bytes, at + 32, 2);
    }
    return entries;
}

// The first entry with the name wins. A missing name gives the same empty text as an empty entry.
std::string ZipContent(const std::vector<ZipEntry>& entries, const std::string& name)
{
    for (const ZipEntry& entry : entries)
        if (entry.name == name)
            return entry.content;
    return "";
}

} // namespace qor
