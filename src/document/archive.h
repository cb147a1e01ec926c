#pragma once
// Little-endian value stream in the manner of the calculation files: ints, doubles and
// length-prefixed texts. Texts are UTF-8 inside the program, Windows-1251 in the bytes.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace qor {

using Bytes = std::vector<std::uint8_t>;

// The stream ended early or a length cannot be right: the file is damaged.
class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ArchiveWriter {
public:
    void WriteInt(std::int32_t value);
    void WriteDouble(double value);
    void WriteText(const std::string& utf8);
    const Bytes& Data() const { return bytes_; }

private:
    void WriteRaw(std::uint64_t value, int width);
    Bytes bytes_;
};

class ArchiveReader {
public:
    explicit ArchiveReader(const Bytes& bytes) : bytes_(bytes) {}
    std::int32_t ReadInt();
    // An int that selects one of count choices; any other value means a damaged file.
    std::int32_t ReadChoice(std::int32_t count);
    double ReadDouble();
    std::string ReadText();
    bool AtEnd() const { return pos_ == bytes_.size(); }

private:
    std::uint64_t ReadRaw(int width);
    // The length prefix; wide is set when the two-byte-character marker precedes it.
    std::uint64_t ReadLength(bool& wide);
    void Require(std::uint64_t count) const;
    const Bytes& bytes_;
    std::size_t pos_ = 0;
};

} // namespace qor
