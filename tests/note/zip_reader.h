#pragma once
// Reads back a ZIP archive of stored entries through its central directory, for the tests.
#include <cstdint>
#include <string>
#include <vector>

namespace qor {

struct ZipEntry {
    std::string name;
    std::uint16_t method = 0;
    std::uint32_t crc = 0;
    std::string content;
};

// Empty when the end record or a header is not where the directory says.
std::vector<ZipEntry> ReadZip(const std::string& bytes);
std::string ZipContent(const std::vector<ZipEntry>& entries, const std::string& name);

} // namespace qor
