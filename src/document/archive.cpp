/*
 * Encodes and decodes the calculation files' little-endian stream. The writer appends bytes least
 * significant first. Texts become Windows-1251 with a one-byte length, or 0xFF plus two bytes, or
 * 0xFF, the 0xFFFF marker and four bytes. The reader mirrors this and checks each read against the
 * bytes left, throwing ArchiveError when they run short. It also accepts a 0xFFFE marker before
 * the length, which makes the text two-byte UTF-16LE.
 */
#include "document/archive.h"

#include "document/codepage.h"

#include <bit>
#include <cstring>

namespace qor {

namespace {
constexpr std::uint64_t kWideMarker = 0xFFFE; // after a first 0xFF: two-byte characters follow
constexpr std::uint64_t kLongMarker = 0xFFFF; // after a first 0xFF: a four-byte length follows
} // namespace

void ArchiveWriter::WriteRaw(std::uint64_t value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void ArchiveWriter::WriteInt(std::int32_t value)
{
    WriteRaw(static_cast<std::uint32_t>(value), 4);
}

void ArchiveWriter::WriteDouble(double value)
{
    WriteRaw(std::bit_cast<std::uint64_t>(value), 8);
}

void ArchiveWriter::WriteText(const std::string& utf8)
{
    const std::string text = Utf8ToCp1251(utf8);
    const std::uint64_t length = text.size();
    // Lengths 10, 300 and 70000 are written as 0A; FF 2C 01; and FF FF FF 70 11 01 00. A length of
    // 0xFFFE takes the long form, since two bytes FE FF would read back as the wide marker.
    if (length < 0xFF) {
        WriteRaw(length, 1);
    } else if (length < kWideMarker) {
        WriteRaw(0xFF, 1);
        WriteRaw(length, 2);
    } else {
        WriteRaw(0xFF, 1);
        WriteRaw(kLongMarker, 2);
        WriteRaw(length, 4);
    }
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void ArchiveReader::Require(std::uint64_t count) const
{
    // The bytes left are compared rather than pos_ + count, and pos_ never passes the size, so the
    // subtraction cannot wrap.
    if (count > bytes_.size() - pos_)
        throw ArchiveError("unexpected end of file");
}

std::uint64_t ArchiveReader::ReadRaw(int width)
{
    Require(static_cast<std::uint64_t>(width));
    std::uint64_t value = 0;
    for (int i = 0; i < width; ++i)
        value |= static_cast<std::uint64_t>(bytes_[pos_++]) << (8 * i);
    return value;
}

std::int32_t ArchiveReader::ReadInt()
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadRaw(4)));
}

std::int32_t ArchiveReader::ReadChoice(std::int32_t count)
{
    const std::int32_t value = ReadInt();
    if (value < 0 || value >= count)
        throw ArchiveError("a choice outside its values");
    return value;
}

double ArchiveReader::ReadDouble()
{
    return std::bit_cast<double>(ReadRaw(8));
}

std::uint64_t ArchiveReader::ReadLength(bool& wide)
{
    const std::uint64_t first = ReadRaw(1);
    if (first < 0xFF)
        return first;
    const std::uint64_t second = ReadRaw(2);
    // The wide marker counts only once: with the flag already set, a second 0xFFFE is taken as the
    // length itself rather than recursing again.
    if (second == kWideMarker && !wide) {
        wide = true;
        return ReadLength(wide);
    }
    if (second == kLongMarker)
        return ReadRaw(4);
    return second;
}

std::string ArchiveReader::ReadText()
{
    bool wide = false;
    const std::uint64_t length = ReadLength(wide);
    const std::uint64_t width = wide ? 2 : 1;
    // Checked before anything is allocated: a huge prefix means a damaged file.
    if (length > (bytes_.size() - pos_) / width)
        throw ArchiveError("text longer than the rest of the file");
    // length * width cannot overflow, because the check above bounds length by the remaining bytes
    // divided by width.
    std::string raw(reinterpret_cast<const char*>(bytes_.data() + pos_), length * width);
    pos_ += raw.size();
    return wide ? Utf16LeToUtf8(raw) : Cp1251ToUtf8(raw);
}

} // namespace qor
