#include "report/display_options.h"
#include "support/scripted_prompts.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

DisplayOptions Changed()
{
    DisplayOptions o;
    o.Colours.HeadingColour = Rgb(1, 2, 3);
    o.Colours.CommentColour = Rgb(4, 5, 6);
    o.Colours.AnswerColour = Rgb(7, 8, 9);
    o.Colours.FormulaColour = Rgb(10, 11, 12);
    o.Colours.DimensionColour = Rgb(13, 14, 15);
    o.HideTemperatureSearch = 1;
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
    const Bytes bytes = StoreDisplayOptions({});
    ASSERT_EQ(bytes.size(), 117u);
    // The warning colour, dark orange RGB(204, 85, 0), after all that an older file holds.
    EXPECT_EQ(Bytes(bytes.end() - 4, bytes.end()), (Bytes{0xCC, 0x55, 0x00, 0x00}));
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 13),
              (Bytes{4, 'Q', 'O', 'R', '4', 0x00, 0x00, 0x80, 0x00, 0x00, 0x80, 0x00, 0x00}));
    // The dimension colour RGB(255, 128, 127) is 0x007F80FF.
    EXPECT_EQ(Bytes(bytes.begin() + 21, bytes.begin() + 25), (Bytes{0xFF, 0x80, 0x7F, 0x00}));
}

TEST(DisplayOptions, EveryFieldRoundTrips)
{
    const DisplayOptions read = ParseDisplayOptions(StoreDisplayOptions(Changed())).value();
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
    const Bytes older(whole.begin(), whole.end() - 4);
    const DisplayOptions read = ParseDisplayOptions(older).value();
    EXPECT_EQ(read.Colours.WarningColour, ColourRoles{}.WarningColour);
    EXPECT_EQ(read.Colours.FormulaColour, Rgb(10, 11, 12));
    EXPECT_EQ(read.ReservedFlags[3], 12);
}

TEST(DisplayOptions, TheLastStudyOfEachCalculationIsKeptAfterTheColours)
{
    DisplayOptions o = Changed();
    RememberStudy(o, {5, "P", 10, 200, 50, 0, "tk,sigma", "tk", 60});
    RememberStudy(o, {7, "G", 0.001, 0.1, 30, 1, "tz", "", 0});
    RememberStudy(o, {5, "tc", -10, 40, 6, 0, "tk", "", 0}); // replaces the first of 5
    const Bytes whole = StoreDisplayOptions(o);
    const DisplayOptions read = ParseDisplayOptions(whole).value();
    ASSERT_EQ(read.Studies.size(), 2u);
    EXPECT_EQ(*FindRememberedStudy(read, 7), (RememberedStudy{7, "G", 0.001, 0.1, 30, 1, "tz", "", 0}));
    EXPECT_EQ(FindRememberedStudy(read, 5)->field, "tc");
    EXPECT_EQ(FindRememberedStudy(read, 0), nullptr);
    // A list cut short loses the studies only.
    const DisplayOptions cut = ParseDisplayOptions(Bytes(whole.begin(), whole.end() - 3)).value();
    EXPECT_TRUE(cut.Studies.empty());
    EXPECT_EQ(cut.Colours.WarningColour, Rgb(1, 2, 3));
}

TEST(DisplayOptions, TheLastTolerancesOfEachCalculationAreKeptAfterTheStudies)
{
    const RememberedTolerance radiator{10, "Phi=±5 %;tc=15..35", 1, 2000, "18446744073709551615", "tr", 1, 90.5};
    const RememberedStudy study{5, "P", 10, 200, 50, 0, "tk", "", 0};
    for (const bool withStudy : {false, true}) {
        DisplayOptions o = Changed();
        if (withStudy)
            RememberStudy(o, study);
        RememberTolerance(o, {5, "P=±1", 0, 100, "1", "tk", 0, 0});
        RememberTolerance(o, radiator);
        RememberTolerance(o, {5, "tc=±2", 0, 10'000, "3", "tk0", 2, 40}); // replaces the first of 5
        const Bytes whole = StoreDisplayOptions(o);
        const DisplayOptions read = ParseDisplayOptions(whole).value();
        EXPECT_EQ(read.Studies.size(), withStudy ? 1u : 0u);
        ASSERT_EQ(read.Tolerances.size(), 2u);
        EXPECT_EQ(*FindRememberedTolerance(read, 10), radiator);
        EXPECT_EQ(FindRememberedTolerance(read, 5)->tolerances, "tc=±2");
        EXPECT_EQ(FindRememberedTolerance(read, 7), nullptr);
        // A list cut short loses the tolerances only.
        const DisplayOptions cut = ParseDisplayOptions(Bytes(whole.begin(), whole.end() - 3)).value();
        EXPECT_TRUE(cut.Tolerances.empty());
        EXPECT_EQ(cut.Studies.size(), withStudy ? 1u : 0u);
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
    for (const Case& c : {Case{"nothing", false, false}, Case{"a study", true, false},
                          Case{"tolerances", false, true}, Case{"both", true, true}}) {
        DisplayOptions o = Changed();
        if (c.study)
            RememberStudy(o, study);
        if (c.tolerance)
            RememberTolerance(o, tolerance);
        const Bytes older = StoreDisplayOptions(o);
        o.Note = note;
        const Bytes whole = StoreDisplayOptions(o);
        const DisplayOptions read = ParseDisplayOptions(whole).value();
        EXPECT_EQ(read.Note, note) << c.before;
        EXPECT_EQ(read.Studies.size(), c.study ? 1u : 0u) << c.before;
        EXPECT_EQ(read.Tolerances.size(), c.tolerance ? 1u : 0u) << c.before;
        EXPECT_EQ(StoreDisplayOptions(read), whole) << c.before;
        // A file of the version before has no note: the dialog opens with the defaults.
        EXPECT_EQ(ParseDisplayOptions(older).value().Note, std::nullopt) << c.before;
        // A record cut short loses the note only.
        const DisplayOptions cut = ParseDisplayOptions(Bytes(whole.begin(), whole.end() - 3)).value();
        EXPECT_EQ(cut.Note, std::nullopt) << c.before;
        EXPECT_EQ(cut.Tolerances.size(), c.tolerance ? 1u : 0u) << c.before;
        EXPECT_EQ(cut.Colours.WarningColour, Rgb(1, 2, 3)) << c.before;
    }
}

TEST(DisplayOptions, AForeignShortOrMissingFileLeavesTheDefaults)
{
    test::TempDir dir;
    const Bytes whole = StoreDisplayOptions(Changed());
    Bytes foreign = whole;
    foreign[4] = '3'; // "QOR3"
    const Bytes defaults = StoreDisplayOptions({});
    EXPECT_FALSE(ParseDisplayOptions(foreign).has_value());
    for (std::size_t length : {0u, 5u, 20u, 112u, 115u}) {
        const Bytes cut(whole.begin(), whole.begin() + static_cast<long>(length));
        EXPECT_FALSE(ParseDisplayOptions(cut).has_value()) << length;
    }
    EXPECT_EQ(StoreDisplayOptions(ReadDisplayOptions(dir / "QOR.ini")), defaults);
}

TEST(DisplayOptions, WritingReplacesTheFileOrReportsOnce)
{
    test::TempDir dir;
    test::ScriptedPrompts prompts;
    ASSERT_TRUE(WriteDisplayOptions(dir / "QOR.ini", Changed(), prompts));
    EXPECT_EQ(StoreDisplayOptions(ReadDisplayOptions(dir / "QOR.ini")), StoreDisplayOptions(Changed()));
    EXPECT_FALSE(WriteDisplayOptions(dir / "missing" / "QOR.ini", Changed(), prompts));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].icon, MessageIcon::Error);
}

} // namespace
} // namespace qor
