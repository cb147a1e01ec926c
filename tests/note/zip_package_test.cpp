/*
 * Builds small archives with ZipPackage and reads them back through ReadZip. It checks the CRC-32
 * helper, and that each entry returns stored, in the order added, with its own checksum. It also
 * checks that the mimetype entry's data sits where ODF readers look for it. ReadZip returns
 * nothing when a header is out of place, so a matching entry count already shows the directory and
 * headers line up.
 */
#include "note/zip_package.h"

#include "zip_reader.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(ZipPackage, Crc32OfKnownTexts)
{
    const struct {
        std::string bytes;
        std::uint32_t crc;
    } cases[] = {{"", 0}, {"123456789", 0xCBF43926u}, {"mimetype", 0x78C00FB9u}};
    // The empty text must give zero; each failure prints the text that failed.
    for (const auto& c : cases)
        EXPECT_EQ(Crc32(c.bytes), c.crc) << c.bytes;
}

TEST(ZipPackage, ReadsBackEveryEntryStoredInOrder)
{
    const std::vector<std::pair<std::string, std::string>> files = {
        {"mimetype", "application/vnd.oasis.opendocument.text"},
        {"content.xml", "<a>Температура</a>"},
        {"Pictures/1.png", std::string("\x89PNG\0\xff", 6)},
        {"empty", ""}};
    ZipPackage package;
    for (const auto& [name, content] : files)
        package.Add(name, content);
    const std::vector<ZipEntry> entries = ReadZip(package.Bytes());
    ASSERT_EQ(entries.size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(entries[i].name, files[i].first);
        EXPECT_EQ(entries[i].content, files[i].second) << files[i].first;
        // Method 0 is stored without compression, which is why content compares byte for byte.
        EXPECT_EQ(entries[i].method, 0) << files[i].first;
        EXPECT_EQ(entries[i].crc, Crc32(files[i].second)) << files[i].first;
    }
    // Two calls must give identical bytes, so nothing that varies between calls enters the output.
    EXPECT_EQ(package.Bytes(), package.Bytes());
}

TEST(ZipPackage, TheMimetypeStandsAtOffset38)
{
    // ODF readers sniff the type from the first local header's data, right after its 30 bytes
    // and the name "mimetype".
    ZipPackage package;
    package.Add("mimetype", "application/vnd.oasis.opendocument.text");
    // The data starts at 30 + 8 = 38. The 47 bytes from 30 hold the name and the 39-character type
    // together.
    EXPECT_EQ(package.Bytes().substr(30, 8 + 39), "mimetypeapplication/vnd.oasis.opendocument.text");
}

} // namespace
} // namespace qor
