#pragma once
// A ZIP archive as an OpenDocument package needs it: entries in the order added, every one stored
// (not compressed), each dated 1 January 1980 so the same content gives the same bytes.
#include <cstdint>
#include <string>
#include <vector>

namespace qor {

std::uint32_t Crc32(const std::string& bytes);

class ZipPackage {
public:
    void Add(const std::string& name, const std::string& content);
    // Local entries, the central directory and the end record.
    std::string Bytes() const;

private:
    struct Entry {
        std::string name;
        std::string content;
    };
    std::vector<Entry> entries_;
};

} // namespace qor
