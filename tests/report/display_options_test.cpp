/*
 * Tests for the display options file: StoreDisplayOptions turns options into bytes,
 * ParseDisplayOptions reads them back and sets damaged when a part fails, and ReadDisplayOptions
 * and WriteDisplayOptions do the same against a file, telling the user through prompts. The bytes
 * run as a tag, five colours, reserved entries and the warning colour, then the remembered
 * studies, the remembered tolerances and the note. Each later part may be absent in an older file,
 * and a file cut or spoiled inside a part keeps everything read before it. Changed() sets every
 * field away from its default, so a field lost on the way shows up as a difference.
 */
#include "report/display_options.h"
#include "document/file_io.h"
#include "support/scripted_prompts.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

DisplayOptions Changed()
{
    DisplayOptions o;
    // Every colour differs from its default and from the others, so a swap of two roles would be
    // noticed.
    o.Colours.HeadingColour = Rgb(1, 2, 3);
    o.Colours.CommentColour = Rgb(4, 5, 6);
    o.Colours.AnswerColour = Rgb(7, 8, 9);
    o.Colours.FormulaColour = Rgb(10, 11, 12);
    o.Colours.DimensionColour = Rgb(13, 14, 15);
    o.HideTemperatureSearch = 1;
    // A non-ASCII letter and empty strings check that multi-byte and empty texts survive storage.
    o.ReservedTexts = {"а", "", "bc", ""};
    o.ReservedDoubles = {1.5, 0, -2, 0};
    o.ReservedInts = {1, 2, 3, 4};
    o.ReservedColours = {5, 6, 7, 8};
    o.ReservedFlags = {9, 10, 11, 12};
    o.Colours.WarningColour = Rgb(1, 2, 3);
    return o;
}

TEST(DisplayOptions, AFreshFileIs117BytesOfDefaults)
{
    // Default options; the 117 bytes hold no studies, tolerances or note.
    const Bytes bytes = StoreDisplayOptions({});
    ASSERT_EQ(bytes.size(), 117u);
    // The warning colour, dark orange RGB(204, 85, 0), after all that an older file holds.
    EXPECT_EQ(Bytes(bytes.end() - 4, bytes.end()), (Bytes{0xCC, 0x55, 0x00, 0x00}));
    // A byte holding 4, then the four tag characters, then the heading and comment colours as four
    // bytes each, so the five colours lie at offsets 5 to 24.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 13),
              (Bytes{4, 'Q', 'O', 'R', '4', 0x00, 0x00, 0x80, 0x00, 0x00, 0x80, 0x00, 0x00}));
    // The dimension colour RGB(255, 128, 127) is 0x007F80FF.
    EXPECT_EQ(Bytes(bytes.begin() + 21, bytes.begin() + 25), (Bytes{0xFF, 0x80, 0x7F, 0x00}));
}

// Options read from a file that must read whole.
DisplayOptions Whole(const Bytes& bytes)
{
    // Parses and fails the test if any part was reported damaged.
    const ParsedDisplayOptions parsed = ParseDisplayOptions(bytes);
    EXPECT_FALSE(parsed.damaged);
    return parsed.options;
}

TEST(DisplayOptions, EveryFieldRoundTrips)
{
    const DisplayOptions read = Whole(StoreDisplayOptions(Changed()));
    // Comparing the bytes stored from the read copy checks every field at once, including those
    // with no EXPECT of their own.
    EXPECT_EQ(StoreDisplayOptions(read), StoreDisplayOptions(Changed()));
    EXPECT_EQ(read.Colours.FormulaColour, Rgb(10, 11, 12));
    EXPECT_EQ(read.HideTemperatureSearch, 1);
    EXPECT_EQ(read.ReservedTexts[0], "а");
    EXPECT_EQ(read.ReservedFlags[3], 12);
    EXPECT_EQ(read.Colours.WarningColour, Rgb(1, 2, 3));
}

TEST(DisplayOptions, AnOlderFileWithoutTheWarningColourReadsItsDefault)
{
    const Bytes whole = StoreDisplayOptions(Changed());
    // Dropping the last four bytes gives the layout written before the warning colour existed,
    // which must still parse without damage.
    const Bytes older(whole.begin(), whole.end() - 4);
    const DisplayOptions read = Whole(older);
    EXPECT_EQ(read.Colours.WarningColour, ColourRoles{}.WarningColour);
    EXPECT_EQ(read.Colours.FormulaColour, Rgb(10, 11, 12));
    EXPECT_EQ(read.ReservedFlags[3], 12);
}

TEST(DisplayOptions, TheLastStudyOfEachCalculationIsKeptAfterTheColours)
{
    DisplayOptions o = Changed();
    // RememberStudy keeps one study per calculation code, so three calls for two codes leave two
    // studies.
    RememberStudy(o, {5, "P", 10, 200, 50, 0, "tk,sigma", "tk", 60});
    RememberStudy(o, {7, "G", 0.001, 0.1, 30, 1, "tz", "", 0});
    RememberStudy(o, {5, "tc", -10, 40, 6, 0, "tk", "", 0}); // replaces the first of 5
    const Bytes whole = StoreDisplayOptions(o);
    const DisplayOptions read = Whole(whole);
    ASSERT_EQ(read.Studies.size(), 2u);
    EXPECT_EQ(*FindRememberedStudy(read, 7), (RememberedStudy{7, "G", 0.001, 0.1, 30, 1, "tz", "", 0}));
    EXPECT_EQ(FindRememberedStudy(read, 5)->field, "tc");
    // Code 0 was never remembered, so the lookup gives null.
    EXPECT_EQ(FindRememberedStudy(read, 0), nullptr);
    // A list cut short loses the study cut only.
    const ParsedDisplayOptions cut = ParseDisplayOptions(Bytes(whole.begin(), whole.end() - 3));
    EXPECT_TRUE(cut.damaged);
    // Only code 7 survives, so the replacement study for code 5 is stored after it, at the end.
    ASSERT_EQ(cut.options.Studies.size(), 1u);
    EXPECT_EQ(cut.options.Studies[0].code, 7);
    EXPECT_EQ(cut.options.Colours.WarningColour, Rgb(1, 2, 3));
}

TEST(DisplayOptions, TheLastTolerancesOfEachCalculationAreKeptAfterTheStudies)
{
    const RememberedTolerance radiator{10, "Phi=±5 %;tc=15..35", 1, 2000, "18446744073709551615", "tr", 1, 90.5};
    const RememberedStudy study{5, "P", 10, 200, 50, 0, "tk", "", 0};
    // The tolerances follow the studies, so they are checked both with and without a study before
    // them.
    for (const bool withStudy : {false, true}) {
        DisplayOptions o = Changed();
        if (withStudy)
            RememberStudy(o, study);
        RememberTolerance(o, {5, "P=±1", 0, 100, "1", "tk", 0, 0});
        RememberTolerance(o, radiator);
        RememberTolerance(o, {5, "tc=±2", 0, 10'000, "3 000", "tk0", 2, 40}); // replaces the first of 5; a seed as typed
        const Bytes whole = StoreDisplayOptions(o);
        const DisplayOptions read = Whole(whole);
        EXPECT_EQ(read.Studies.size(), withStudy ? 1u : 0u);
        ASSERT_EQ(read.Tolerances.size(), 2u);
        EXPECT_EQ(*FindRememberedTolerance(read, 10), radiator);
        EXPECT_EQ(FindRememberedTolerance(read, 5)->tolerances, "tc=±2");
        EXPECT_EQ(FindRememberedTolerance(read, 7), nullptr);
        // A list cut short loses the analysis cut only.
        const ParsedDisplayOptions cut = ParseDisplayOptions(Bytes(whole.begin(), whole.end() - 3));
        EXPECT_TRUE(cut.damaged);
        // The radiator analysis survives alone, so the replacement for code 5 is stored last,
        // where the cut falls.
        EXPECT_EQ(cut.options.Tolerances, std::vector{radiator});
        EXPECT_EQ(cut.options.Studies.size(), withStudy ? 1u : 0u);
    }
}

TEST(DisplayOptions, TheNoteChoicesAreKeptAfterTheTolerances)
{
    const RememberedNote note{1, 0, 1, "АБВГ.123456.001 ПЗ", "Блок питания", "Иванов", "Петров", "ООО «Тепло»", 1};
    const RememberedStudy study{5, "P", 10, 200, 50, 0, "tk", "", 0};
    const RememberedTolerance tolerance{5, "P=±1", 0, 100, "1", "tk", 0, 0};
    struct Case {
        const char* before;
        bool study;
        bool tolerance;
    };
    // The note follows the tolerances, so it is tried after each combination of the two lists
    // before it.
    for (const Case& c : {Case{"nothing", false, false}, Case{"a study", true, false},
                          Case{"tolerances", false, true}, Case{"both", true, true}}) {
        DisplayOptions o = Changed();
        if (c.study)
            RememberStudy(o, study);
        if (c.tolerance)
            RememberTolerance(o, tolerance);
        // The bytes stored before the note is set stand for a file of the previous version.
        const Bytes older = StoreDisplayOptions(o);
        o.Note = note;
        const Bytes whole = StoreDisplayOptions(o);
        const DisplayOptions read = Whole(whole);
        EXPECT_EQ(read.Note, note) << c.before;
        EXPECT_EQ(read.Studies.size(), c.study ? 1u : 0u) << c.before;
        EXPECT_EQ(read.Tolerances.size(), c.tolerance ? 1u : 0u) << c.before;
        // The note must also be written back unchanged.
        EXPECT_EQ(StoreDisplayOptions(read), whole) << c.before;
        // A file of the version before has no note: the dialog opens with the defaults.
        EXPECT_EQ(Whole(older).Note, std::nullopt) << c.before;
        // A record cut short loses the note only.
        const ParsedDisplayOptions cut = ParseDisplayOptions(Bytes(whole.begin(), whole.end() - 3));
        EXPECT_TRUE(cut.damaged) << c.before;
        EXPECT_EQ(cut.options.Note, std::nullopt) << c.before;
        EXPECT_EQ(cut.options.Tolerances.size(), c.tolerance ? 1u : 0u) << c.before;
        EXPECT_EQ(cut.options.Colours.WarningColour, Rgb(1, 2, 3)) << c.before;
    }
}

// The five colour roles in file order.
std::array<ColorRef, 5> Colours(const DisplayOptions& o)
{
    // Same order as the colours are stored from offset 5, which the cut lengths below rely on.
    const ColourRoles& c = o.Colours;
    return {c.HeadingColour, c.CommentColour, c.AnswerColour, c.FormulaColour, c.DimensionColour};
}

TEST(DisplayOptions, AForeignOrShortFileKeepsTheColoursItHolds)
{
    const Bytes whole = StoreDisplayOptions(Changed());
    Bytes foreign = whole;
    foreign[4] = '3'; // "QOR3"
    // The tag takes five bytes and each colour four, so a cut at 20 bytes holds colours at 5 to 16
    // whole and only three bytes of the fourth, giving three roles read.
    const struct {
        const char* what;
        Bytes bytes;
        std::size_t colours; // the first roles read, the others left at their defaults
    } cases[] = {
        {"foreign", foreign, 0},
        {"empty", {}, 0},
        {"within the tag", Bytes(whole.begin(), whole.begin() + 3), 0},
        {"within the fourth colour", Bytes(whole.begin(), whole.begin() + 20), 3},
        {"within the reserved entries", Bytes(whole.begin(), whole.begin() + 60), 5},
        {"within the warning colour", Bytes(whole.begin(), whole.end() - 2), 5},
    };
    for (const auto& c : cases) {
        const ParsedDisplayOptions parsed = ParseDisplayOptions(c.bytes);
        EXPECT_TRUE(parsed.damaged) << c.what;
        const auto read = Colours(parsed.options);
        const auto changed = Colours(Changed());
        const auto defaults = Colours({});
        for (std::size_t i = 0; i < read.size(); ++i)
            EXPECT_EQ(read[i], i < c.colours ? changed[i] : defaults[i]) << c.what << ", role " << i;
        // Every case cuts before the warning colour ends or is refused outright, so it stays at
        // its default.
        EXPECT_EQ(parsed.options.Colours.WarningColour, ColourRoles{}.WarningColour) << c.what;
    }
}

// Three remembered studies and a tolerance analysis after them, as the program writes them.
constexpr RememberedStudy kStudies[] = {{5, "P", 10, 200, 50, 0, "tk,sigma", "tk", 60},
                                        {7, "G", 0.001, 0.1, 30, 1, "tz", "", 0},
                                        {10, "Phi", 1, 20, 20, 0, "tp", "", 0}};
// The one tolerance analysis gives each damaged case something after the studies to lose or keep.
const RememberedTolerance kKeptTolerance{5, "P=±1", 0, 100, "1", "tk", 0, 0};

DisplayOptions ThreeStudies()
{
    DisplayOptions o = Changed();
    for (const RememberedStudy& study : kStudies)
        RememberStudy(o, study);
    RememberTolerance(o, kKeptTolerance);
    return o;
}

// Where the second study's record begins: after the list of the first alone.
std::size_t SecondStudyAt()
{
    // A file holding only the first study ends where, in the three-study file, the second study's
    // record begins.
    DisplayOptions first = Changed();
    RememberStudy(first, kStudies[0]);
    return StoreDisplayOptions(first).size();
}

TEST(DisplayOptions, ADamagedStudyIsDroppedByItselfAndTheColoursStay)
{
    const Bytes whole = StoreDisplayOptions(ThreeStudies());
    const std::size_t second = SecondStudyAt();
    const std::size_t fieldAt = second + 4;              // after the code
    const std::size_t countAt = fieldAt + 1 + 1 + 8 + 8; // after "G" and the range
    // The scale byte follows the four-byte count; study 7 has scale 1.
    const std::size_t logAt = countAt + 4;
    DisplayOptions studiesOnly = ThreeStudies();
    studiesOnly.Tolerances.clear();
    // Without the tolerance the file ends with the third study, so studiesEnd - 3 falls inside it.
    const std::size_t studiesEnd = StoreDisplayOptions(studiesOnly).size();
    // Copies the whole file and changes one byte, leaving the rest to parse.
    const auto damaged = [&](std::size_t at, std::uint8_t value) {
        Bytes bytes = whole;
        bytes[at] = value;
        return bytes;
    };
    // A study spoiled inside its record is dropped by itself and reading goes on with the third
    // study and the tolerance; a file ending within the third loses it and everything after.
    const struct {
        const char* what;
        Bytes bytes;
        std::vector<int> studies; // the codes read
        bool tolerance;
    } cases[] = {
        {"the second's count below two", damaged(countAt + 3, 0x80), {5, 10}, true},
        {"the second's scale neither linear nor logarithmic", damaged(logAt, 7), {5, 10}, true},
        {"a control character in the second's input", damaged(fieldAt + 1, 0x01), {5, 10}, true},
        {"the file ending within the third", Bytes(whole.begin(), whole.begin() + static_cast<long>(studiesEnd) - 3),
         {5, 7}, false},
    };
    for (const auto& c : cases) {
        const ParsedDisplayOptions parsed = ParseDisplayOptions(c.bytes);
        EXPECT_TRUE(parsed.damaged) << c.what;
        std::vector<int> codes;
        for (const RememberedStudy& study : parsed.options.Studies)
            codes.push_back(study.code);
        EXPECT_EQ(codes, c.studies) << c.what;
        EXPECT_EQ(parsed.options.Tolerances.size(), c.tolerance ? 1u : 0u) << c.what;
        // In every case the colours, read before the studies, stay as Changed() set them.
        EXPECT_EQ(Colours(parsed.options), Colours(Changed())) << c.what;
        EXPECT_EQ(parsed.options.Colours.WarningColour, Rgb(1, 2, 3)) << c.what;
        // What was read is written as a whole file.
        EXPECT_FALSE(ParseDisplayOptions(StoreDisplayOptions(parsed.options)).damaged) << c.what;
    }
}

TEST(DisplayOptions, ADamagedFileIsKeptAsBakAndTheUserToldOnce)
{
    test::TempDir dir;
    Bytes damaged = StoreDisplayOptions(ThreeStudies());
    // The same offset as logAt in the test above: the second study's scale, set to a value that is
    // neither scale.
    damaged[SecondStudyAt() + 4 + 1 + 1 + 8 + 8 + 4] = 7; // the second study's scale
    // WriteFileAtomically returns an optional error; an empty one means the file was written.
    ASSERT_FALSE(WriteFileAtomically(dir / "QOR.ini", damaged).has_value());

    test::ScriptedPrompts prompts;
    // Reading a damaged file copies it to QOR.ini.bak, rewrites QOR.ini with what was read and
    // shows one message.
    const DisplayOptions read = ReadDisplayOptions(dir / "QOR.ini", prompts);
    // The second study is dropped and the first and third are kept.
    EXPECT_EQ(read.Studies.size(), 2u);
    EXPECT_EQ(ReadFileBytes(dir / "QOR.ini.bak"), damaged);
    EXPECT_EQ(ReadFileBytes(dir / "QOR.ini"), StoreDisplayOptions(read));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "Файл настроек QOR.ini поврежден: прочитано то, что удалось; поврежденный файл "
                                     "сохранен как QOR.ini.bak.");
    // The next run reads the file whole and says nothing.
    EXPECT_EQ(StoreDisplayOptions(ReadDisplayOptions(dir / "QOR.ini", prompts)), StoreDisplayOptions(read));
    EXPECT_EQ(prompts.shown.size(), 1u);
}

TEST(DisplayOptions, ADamagedFileThatCannotBeCopiedStaysAsItIs)
{
    test::TempDir dir;
    const Bytes whole = StoreDisplayOptions(ThreeStudies());
    const Bytes damaged(whole.begin(), whole.end() - 3); // within the analysis after the studies
    ASSERT_FALSE(WriteFileAtomically(dir / "QOR.ini", damaged).has_value());
    // A directory where the .bak copy should go makes the copy fail.
    std::filesystem::create_directory(dir / "QOR.ini.bak"); // where the copy would go

    test::ScriptedPrompts prompts;
    // Only the tolerance is cut, so all three studies are read.
    EXPECT_EQ(ReadDisplayOptions(dir / "QOR.ini", prompts).Studies.size(), 3u);
    // Without a copy the damaged file is left as it was, not rewritten.
    EXPECT_EQ(ReadFileBytes(dir / "QOR.ini"), damaged);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_NE(prompts.shown[0].text.find("сохранить его копию как QOR.ini.bak не удалось"), std::string::npos)
        << prompts.shown[0].text;
}

TEST(DisplayOptions, AWholeOrMissingFileIsReadWithoutAWordOrACopy)
{
    test::TempDir dir;
    test::ScriptedPrompts prompts;
    // A missing file reads as defaults, and reading does not create it.
    EXPECT_EQ(StoreDisplayOptions(ReadDisplayOptions(dir / "QOR.ini", prompts)), StoreDisplayOptions({}));
    EXPECT_FALSE(std::filesystem::exists(dir / "QOR.ini"));
    const Bytes whole = StoreDisplayOptions(ThreeStudies());
    ASSERT_FALSE(WriteFileAtomically(dir / "QOR.ini", whole).has_value());
    EXPECT_EQ(StoreDisplayOptions(ReadDisplayOptions(dir / "QOR.ini", prompts)), whole);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "QOR.ini.bak"));
}

TEST(DisplayOptions, WritingReplacesTheFileOrReportsOnce)
{
    test::TempDir dir;
    test::ScriptedPrompts prompts;
    ASSERT_TRUE(WriteDisplayOptions(dir / "QOR.ini", Changed(), prompts));
    EXPECT_EQ(ReadFileBytes(dir / "QOR.ini"), StoreDisplayOptions(Changed()));
    // The directory does not exist, so writing fails, returns false and shows one error message.
    EXPECT_FALSE(WriteDisplayOptions(dir / "missing" / "QOR.ini", Changed(), prompts));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].icon, MessageIcon::Error);
}

} // namespace
} // namespace qor
