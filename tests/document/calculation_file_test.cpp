/*
 * Tests the calculation file format. StoreCalculation writes a CQORDoc as a tag text, a four-byte
 * practice code and the practice's block of inputs. LoadCalculation reads such bytes into a
 * document, shows messages through the prompts object and returns Loaded, Refused or Damaged.
 * OpenCalculationFile and SaveCalculationFile do the same through the file system, saving by
 * whole-file replacement. The cases cover the byte layout, round trips, older tags converted after
 * a message, refused tags, unusable or cut files that must leave the document as it was, choices
 * out of range, failed saves, and files too large to read.
 */
#include "document/CQORDoc.h"
#include "document/calculation_file.h"
#include "document/file_io.h"
#include "document/practice_registry.h"
#include "practices/flat_surface/flat_surface.h"
#include "practices/radiation/radiation.h"
#include "practices/resistance_conversion/resistance_conversion.h"
#include "support/scripted_prompts.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::ScriptedPrompts;

// Builds a document of the resistance conversion practice with known values: the tests read R12 =
// 175, R23 = 350, R31 = 700, R3 = 200 and ConversionKind = 1 from it.
CQORDoc TriangleCalculation()
{
    CQORDoc doc;
    doc.PracticeType = kResistanceConversionCode;
    doc.In<ResistanceConversionInput>() = {175, 350, 700, 100, 50, 200, 1};
    return doc;
}

// Everything a load may change, to see that a refused or damaged file changed nothing.
std::vector<int> ControlFields(const CQORDoc& doc)
{
    // The practice type is taken as its code number so that these values can be compared as one
    // vector of ints.
    return {doc.ScrollPosX, doc.ScrollPosY, doc.ScrollRangeX, doc.ScrollRangeY, CodeNumber(doc.PracticeType),
            doc.Stage, doc.RecomputeNeeded, doc.Continued};
}

// The tag goes through ArchiveWriter so its length prefix matches what a real file holds, and the
// given bytes are appended raw after it.
Bytes WithTag(const std::string& tag, const Bytes& rest)
{
    ArchiveWriter out;
    out.WriteText(tag);
    Bytes bytes = out.Data();
    for (std::uint8_t byte : rest)
        bytes.push_back(byte);
    return bytes;
}

// Practice code 11 as a four-byte little-endian int, placed after a tag in place of a whole file
// body.
const Bytes kCode11{11, 0, 0, 0};

TEST(CalculationFile, PracticeTwelveIsTagCodeAndFiftyTwoByteBlock)
{
    const Bytes bytes = StoreCalculation(TriangleCalculation());
    // 61 bytes are 5 for the tag, 4 for the code and 52 for the block.
    ASSERT_EQ(bytes.size(), 61u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 9), (Bytes{4, 'Q', 'O', 'R', '4', 11, 0, 0, 0}));
    // R12 = 175.0 first, ConversionKind last.
    EXPECT_EQ(Bytes(bytes.begin() + 9, bytes.begin() + 17), (Bytes{0, 0, 0, 0, 0, 0xE0, 0x65, 0x40}));
    // The block ends with ConversionKind as a four-byte int of value 1.
    EXPECT_EQ(Bytes(bytes.end() - 4, bytes.end()), (Bytes{1, 0, 0, 0}));
}

TEST(CalculationFile, LoadsBackWhatWasStored)
{
    // Stage 3 and scroll 7 are set beforehand to show that a load resets them to 0 and marks the
    // document for recomputation.
    CQORDoc loaded;
    loaded.ScrollPosY = 7;
    loaded.Stage = 3;
    ScriptedPrompts prompts;
    ASSERT_EQ(LoadCalculation(loaded, StoreCalculation(TriangleCalculation()), prompts, "a.qor"), LoadOutcome::Loaded);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(CodeNumber(loaded.PracticeType), 11);
    EXPECT_EQ(loaded.In<ResistanceConversionInput>().R31, 700);
    EXPECT_EQ(loaded.In<ResistanceConversionInput>().R3, 200);
    EXPECT_EQ(loaded.In<ResistanceConversionInput>().ConversionKind, 1);
    EXPECT_EQ(loaded.Stage, 0);
    EXPECT_EQ(loaded.ScrollPosY, 0);
    EXPECT_EQ(loaded.RecomputeNeeded, 1);
}

TEST(CalculationFile, NoCalculationIsNineBytes)
{
    const Bytes bytes = StoreCalculation(CQORDoc{});
    // A document with no practice stores code -1 and no block.
    EXPECT_EQ(bytes, WithTag("QOR4", {0xFF, 0xFF, 0xFF, 0xFF}));
    CQORDoc loaded = TriangleCalculation();
    ScriptedPrompts prompts;
    EXPECT_EQ(LoadCalculation(loaded, bytes, prompts, "none.qor"), LoadOutcome::Loaded);
    EXPECT_EQ(CodeNumber(loaded.PracticeType), -1);
}

TEST(CalculationFile, UnknownCodeReadsNoBlock)
{
    CQORDoc loaded = TriangleCalculation();
    ScriptedPrompts prompts;
    // An unregistered code 50 still loads: the code is kept, but no block is read, so R12 keeps
    // the 175 already in the document.
    EXPECT_EQ(LoadCalculation(loaded, WithTag("QOR4", {50, 0, 0, 0}), prompts, "x.qor"), LoadOutcome::Loaded);
    EXPECT_EQ(CodeNumber(loaded.PracticeType), 50);
    EXPECT_EQ(loaded.In<ResistanceConversionInput>().R12, 175);
}

struct OlderVersion {
    std::string tag;
    std::string message;
};

class OlderFile : public ::testing::TestWithParam<OlderVersion> {};

TEST_P(OlderFile, IsConvertedAfterItsMessageAndPracticeTwelveKeepsItsValues)
{
    CQORDoc loaded = TriangleCalculation();
    // The practice type is cleared first so that code 11 after the load must come from the file.
    loaded.PracticeType = kNoPractice;
    ScriptedPrompts prompts;
    // The file holds only a tag and a code, with no block, yet it loads; the input values already
    // in the document stay, as R23 = 350 shows.
    ASSERT_EQ(LoadCalculation(loaded, WithTag(GetParam().tag, kCode11), prompts, "old.qor"), LoadOutcome::Loaded);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(prompts.shown[0].text, GetParam().message);
    EXPECT_EQ(CodeNumber(loaded.PracticeType), 11);
    EXPECT_EQ(loaded.In<ResistanceConversionInput>().R23, 350);
    EXPECT_EQ(loaded.RecomputeNeeded, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, OlderFile,
    ::testing::Values(OlderVersion{"QOR3", "Текущая запись произведена\rв старой версии QOR 3.x!\r"
                                           "Будет произведена автоматическая.\rконвертация в новую версию QOR 4.0.\r"},
                      OlderVersion{"QOR2", "Текущая запись произведена\rв старой версии Vemo 2.x!\r"
                                           "Будет произведена автоматическая.\rконвертация в новую версию QOR 4.0.\r"}));

class RefusedTag : public ::testing::TestWithParam<OlderVersion> {};

TEST_P(RefusedTag, ShowsItsMessageAndChangesNothingButTheScroll)
{
    // Refusal keeps the practice, inputs and Stage, as the equal stored bytes and Stage 2 show,
    // but scroll Y still returns to 0 and no recomputation is asked for.
    CQORDoc doc = TriangleCalculation();
    doc.ScrollPosY = 12;
    doc.Stage = 2;
    const Bytes before = StoreCalculation(doc);
    ScriptedPrompts prompts;
    EXPECT_EQ(LoadCalculation(doc, WithTag(GetParam().tag, kCode11), prompts, "r.qor"), LoadOutcome::Refused);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(prompts.shown[0].text, GetParam().message);
    EXPECT_EQ(StoreCalculation(doc), before);
    EXPECT_EQ(doc.ScrollPosY, 0);
    EXPECT_EQ(doc.Stage, 2);
    EXPECT_EQ(doc.RecomputeNeeded, 0);
}

// One message shared by every tag whose number is above 4, however long the number is.
const std::string kNewer = "Текущая запись произведена\rв более новой версии, чем данная\rверсия программы QOR 4.0!\r";

INSTANTIATE_TEST_SUITE_P(
    Tags, RefusedTag,
    ::testing::Values(OlderVersion{"QOR1", "Текущая запись произведена\rв старой версии Vemo 1.x!\r"
                                           "Версия Vemo 1.x не поддерживается\rв новой версии QOR 4.0.\r"},
                      OlderVersion{"QOR5", kNewer}, OlderVersion{"QOR12", kNewer},
                      OlderVersion{"QOR123456789012345678901234567890", kNewer}));

// Puts the given leading bytes in place of a tag, followed by code 11.
Bytes Garbled(std::initializer_list<std::uint8_t> head)
{
    Bytes bytes(head);
    bytes.insert(bytes.end(), kCode11.begin(), kCode11.end());
    return bytes;
}

TEST(CalculationFile, AFileWithoutACalculationTagIsNotACalculationFile)
{
    // Each case lacks a valid tag: only "QOR" followed by a number with no leading zero and
    // nothing after it is accepted. Each must give Damaged, leave the control fields as they were,
    // and show one error naming the file.
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"empty file", {}},
        {"empty tag", WithTag("", kCode11)},
        {"lower-case tag", WithTag("qor4", kCode11)},
        {"tag without a number", WithTag("QOR", kCode11)},
        {"number with a leading zero", WithTag("QOR04", kCode11)},
        {"number followed by letters", WithTag("QOR4a", kCode11)},
        {"another program's tag", WithTag("PK34", kCode11)},
        {"text", {'h', 'e', 'l', 'l', 'o', '\n'}},
        {"cut inside the tag", {4, 'Q', 'O'}},
        {"garbled tag length", Garbled({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"zeros", Bytes(64, 0)},
    };
    for (const auto& c : cases) {
        CQORDoc doc = TriangleCalculation();
        doc.ScrollPosY = 5;
        const std::vector<int> fields = ControlFields(doc);
        ScriptedPrompts prompts;
        EXPECT_EQ(LoadCalculation(doc, c.bytes, prompts, "x.qor"), LoadOutcome::Damaged) << c.what;
        EXPECT_EQ(ControlFields(doc), fields) << c.what;
        ASSERT_EQ(prompts.shown.size(), 1u) << c.what;
        EXPECT_EQ(prompts.shown[0].icon, MessageIcon::Error) << c.what;
        EXPECT_EQ(prompts.shown[0].text, "Файл «x.qor» не является файлом расчета QOR.") << c.what;
    }
}

TEST(CalculationFile, ADeviceOrAFolderIsNotACalculationFile)
{
    test::TempDir dir;
    std::filesystem::create_directory(dir / "folder.qor");
    // A device and a directory are refused, with the message naming only the last part of the
    // path, and the document keeps code 11.
    const struct {
        std::filesystem::path path;
        const char* message;
    } cases[] = {
        {"/dev/zero", "Файл «zero» не является файлом расчета QOR."},
        {dir / "folder.qor", "Файл «folder.qor» не является файлом расчета QOR."},
    };
    for (const auto& c : cases) {
        CQORDoc doc = TriangleCalculation();
        ScriptedPrompts prompts;
        EXPECT_EQ(OpenCalculationFile(c.path, doc, prompts), LoadOutcome::Damaged) << c.path;
        EXPECT_EQ(CodeNumber(doc.PracticeType), 11);
        ASSERT_EQ(prompts.shown.size(), 1u) << c.path;
        EXPECT_EQ(prompts.shown[0].text, c.message);
    }
}

TEST(CalculationFile, ADamagedFileChangesNothingAndNamesTheFile)
{
    const Bytes whole = StoreCalculation(TriangleCalculation());
    // Cut after its tag: a file cut inside the tag has none and is no calculation file.
    for (std::size_t length = 5; length < whole.size(); ++length) {
        // A fresh document per cut; both the control fields and the whole stored form are
        // compared, so nothing may change. The message says the file is damaged, unlike the
        // message for a file without a tag.
        CQORDoc doc;
        doc.ScrollPosY = 4;
        doc.Stage = 1;
        const std::vector<int> fields = ControlFields(doc);
        const Bytes before = StoreCalculation(doc);
        ScriptedPrompts prompts;
        const Bytes cut(whole.begin(), whole.begin() + static_cast<long>(length));
        EXPECT_EQ(LoadCalculation(doc, cut, prompts, "cut.qor"), LoadOutcome::Damaged) << length;
        EXPECT_EQ(ControlFields(doc), fields) << length;
        EXPECT_EQ(StoreCalculation(doc), before) << length;
        ASSERT_EQ(prompts.shown.size(), 1u) << length;
        EXPECT_EQ(prompts.shown[0].icon, MessageIcon::Error);
        EXPECT_NE(prompts.shown[0].text.find("«cut.qor» поврежден"), std::string::npos);
    }
}

TEST(CalculationFile, AChoiceOutsideItsValuesDamagesTheFile)
{
    // Where the first choice of each block lies: after the tag (5 bytes), the code and the doubles.
    const struct {
        PracticeCode code;
        std::size_t offset;
        const char* field;
    } choices[] = {{kFlatSurfaceCode, 9 + 4 * 8, "Orientation"},
                   {kRadiationCode, 9 + 4 * 8, "RadiationCase"},
                   {kResistanceConversionCode, 9 + 6 * 8, "ConversionKind"}};
    for (const auto& choice : choices) {
        CQORDoc example;
        example.PracticeType = choice.code;
        // Each practice's example is loaded so that every other field is valid and only the
        // overwritten choice is wrong.
        FindPractice(choice.code)->loadExample(example);
        for (std::uint8_t wrong : {std::uint8_t{7}, std::uint8_t{0xff}}) {
            Bytes bytes = StoreCalculation(example);
            std::fill_n(bytes.begin() + static_cast<long>(choice.offset), 4, wrong); // 7…, or -1
            CQORDoc doc;
            ScriptedPrompts prompts;
            EXPECT_EQ(LoadCalculation(doc, bytes, prompts, "c.qor"), LoadOutcome::Damaged) << choice.field;
            // The fresh document's code -1 must survive the failed load.
            EXPECT_EQ(CodeNumber(doc.PracticeType), -1) << choice.field;
        }
    }
}

TEST(CalculationFile, SavedFileOpensToTheSameCalculation)
{
    test::TempDir dir;
    ScriptedPrompts prompts;
    ASSERT_TRUE(SaveCalculationFile(dir / "t.qor", TriangleCalculation(), prompts));
    // The saved file has exactly the 61 bytes that StoreCalculation produces.
    EXPECT_EQ(std::filesystem::file_size(dir / "t.qor"), 61u);
    CQORDoc opened;
    EXPECT_EQ(OpenCalculationFile(dir / "t.qor", opened, prompts), LoadOutcome::Loaded);
    EXPECT_EQ(StoreCalculation(opened), StoreCalculation(TriangleCalculation()));
    EXPECT_TRUE(prompts.shown.empty());
}

TEST(CalculationFile, SavingReplacesTheOldFileWholeAndLeavesNoTemporaryFile)
{
    test::TempDir dir;
    ScriptedPrompts prompts;
    // WriteFileAtomically returns an empty optional on success; the 500-byte file is there only to
    // be replaced.
    ASSERT_FALSE(WriteFileAtomically(dir / "t.qor", Bytes(500, 'x')).has_value());
    ASSERT_TRUE(SaveCalculationFile(dir / "t.qor", TriangleCalculation(), prompts));
    EXPECT_EQ(std::filesystem::file_size(dir / "t.qor"), 61u);
    // After the save the directory holds just t.qor, so no temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(CalculationFile, AFailedSaveIsReportedAndLeavesWhatWasThere)
{
    test::TempDir dir;
    std::filesystem::create_directory(dir / "taken");
    ScriptedPrompts prompts;
    // One save targets a directory and the other a folder that does not exist; each must fail and
    // add one message.
    EXPECT_FALSE(SaveCalculationFile(dir / "taken", TriangleCalculation(), prompts));
    EXPECT_FALSE(SaveCalculationFile(dir / "missing" / "t.qor", TriangleCalculation(), prompts));
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_NE(prompts.shown[0].text.find("Не удалось сохранить"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "taken"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1); // no temporary left
}

TEST(CalculationFile, AFileLargerThanAnyCalculationIsNotRead)
{
    test::TempDir dir;
    Bytes huge = StoreCalculation(TriangleCalculation());
    // One byte over 1 MiB, starting with a valid calculation, so only the size can cause the
    // refusal.
    huge.resize((1 << 20) + 1);
    ASSERT_FALSE(WriteFileAtomically(dir / "huge.qor", huge).has_value());
    CQORDoc doc;
    const Bytes before = StoreCalculation(doc);
    ScriptedPrompts prompts;
    // Such a file is reported as not a calculation file, and the document keeps its stored form.
    EXPECT_EQ(OpenCalculationFile(dir / "huge.qor", doc, prompts), LoadOutcome::Damaged);
    EXPECT_EQ(StoreCalculation(doc), before);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_NE(prompts.shown[0].text.find("«huge.qor» не является файлом расчета"), std::string::npos);
}

TEST(CalculationFile, AMissingFileIsReported)
{
    test::TempDir dir;
    CQORDoc doc = TriangleCalculation();
    ScriptedPrompts prompts;
    // A missing file counts as Damaged, shows one message and leaves code 11 in the document.
    EXPECT_EQ(OpenCalculationFile(dir / "nothing.qor", doc, prompts), LoadOutcome::Damaged);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(CodeNumber(doc.PracticeType), 11);
}

} // namespace
} // namespace qor
