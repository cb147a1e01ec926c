/*
 * Tests ArchiveWriter and ArchiveReader, which write ints, doubles and texts to a byte buffer and
 * read them back in the same order. The cases check the little-endian layout of numbers and the
 * length prefix of texts, whose form changes with the text length. They also check that texts are
 * stored in Windows-1251 with '?' for characters it lacks, that two-byte texts are read, and that
 * truncated input or a length past the end throws ArchiveError.
 */
#include "document/archive.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// Returns the first n bytes, or all of them when n is larger; std::min keeps the end iterator
// inside the buffer.
Bytes Prefix(const Bytes& all, std::size_t n)
{
    return Bytes(all.begin(), all.begin() + static_cast<long>(std::min(n, all.size())));
}

TEST(Archive, NumbersAreLittleEndian)
{
    // The expected buffer of twelve bytes shows an int takes four bytes and a double eight.
    ArchiveWriter out;
    out.WriteInt(-2);
    out.WriteDouble(1.0);
    EXPECT_EQ(out.Data(), (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
    ArchiveReader in(out.Data());
    EXPECT_EQ(in.ReadInt(), -2);
    EXPECT_EQ(in.ReadDouble(), 1.0);
    EXPECT_TRUE(in.AtEnd());
}

struct PrefixCase {
    std::size_t length;
    Bytes prefix;
};

class TextPrefix : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(TextPrefix, ChoosesTheFormByLengthAndReadsBack)
{
    const std::string text(GetParam().length, 'a');
    ArchiveWriter out;
    out.WriteText(text);
    const Bytes& bytes = out.Data();
    // Each 'a' takes one byte, so the buffer must be exactly the prefix plus the text length.
    ASSERT_EQ(bytes.size(), GetParam().prefix.size() + text.size());
    EXPECT_EQ(Prefix(bytes, GetParam().prefix.size()), GetParam().prefix);
    ArchiveReader in(bytes);
    EXPECT_TRUE(in.ReadText() == text); // not EXPECT_EQ: a failure would print 64 K letters
    EXPECT_TRUE(in.AtEnd());
}

// The lengths sit on both sides of each point where the prefix changes form, giving prefixes of 1,
// 1, 3, 3 and 7 bytes.
INSTANTIATE_TEST_SUITE_P(Lengths, TextPrefix,
                         ::testing::Values(PrefixCase{0, {0x00}}, PrefixCase{254, {0xFE}},
                                           PrefixCase{255, {0xFF, 0xFF, 0x00}},
                                           PrefixCase{0xFFFD, {0xFF, 0xFD, 0xFF}},
                                           PrefixCase{0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}}));

TEST(Archive, TextsAreWindows1251InTheFile)
{
    ArchiveWriter out;
    out.WriteText("Воздух");
    EXPECT_EQ(out.Data(), (Bytes{6, 0xC2, 0xEE, 0xE7, 0xE4, 0xF3, 0xF5}));
    ArchiveReader in(out.Data());
    EXPECT_EQ(in.ReadText(), "Воздух");
}

TEST(Archive, CharactersOutsideWindows1251BecomeQuestionMarks)
{
    ArchiveWriter out;
    out.WriteText("a€中b");
    ArchiveReader in(out.Data());
    // The ideograph, three bytes in UTF-8, becomes one '?', while the euro sign comes back
    // unchanged.
    EXPECT_EQ(in.ReadText(), "a€?b"); // the euro sign is in Windows-1251, the ideograph is not
}

TEST(Archive, ReadsTwoByteTexts)
{
    // 0xFF 0xFE 0xFF marks two-byte characters; then the length in characters.
    const Bytes bytes{0xFF, 0xFE, 0xFF, 3, 0x12, 0x04, 0x3E, 0x04, 'A', 0x00};
    ArchiveReader in(bytes);
    // The count 3 is in characters, so six bytes follow, and the reader turns them back into
    // UTF-8.
    EXPECT_EQ(in.ReadText(), "ВоA");
    EXPECT_TRUE(in.AtEnd());
}

TEST(Archive, ShortInputIsAnError)
{
    ArchiveWriter out;
    out.WriteInt(7);
    out.WriteDouble(2.5);
    out.WriteText("QOR4");
    const Bytes& all = out.Data();
    // Every prefix shorter than the whole buffer, from empty up to one byte short, must throw on
    // one of the three reads; the comma expression runs them in order, so a throw in any of them
    // counts.
    for (std::size_t n = 0; n < all.size(); ++n) {
        const Bytes cut = Prefix(all, n);
        ArchiveReader in(cut);
        EXPECT_THROW((in.ReadInt(), in.ReadDouble(), in.ReadText()), ArchiveError) << "cut at " << n;
    }
}

TEST(Archive, LengthBeyondTheEndIsAnErrorNotAnAllocation)
{
    // Each buffer claims a text longer than the bytes left; the last one claims sixteen letters
    // with only two present. The reader must throw before it reserves room for the claimed length.
    for (const Bytes& bytes : {Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'x'},
                               Bytes{0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'x', 0},
                               Bytes{0x10, 'a', 'b'}}) {
        ArchiveReader in(bytes);
        EXPECT_THROW(in.ReadText(), ArchiveError);
    }
}

} // namespace
} // namespace qor
