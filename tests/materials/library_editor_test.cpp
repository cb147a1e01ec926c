/*
 * Tests LibraryEditor, which opens one kind of material library from a folder and keeps a selected
 * record. It edits, adds, deletes, merges or replaces records in memory until Save writes them
 * back. Each test starts from a fresh temporary folder that the fixture fills with the built-in
 * libraries. The tests check the selection after each change and that a failed or out-of-field
 * source leaves the records untouched and reports through the prompts. They also check that a
 * damaged file is copied aside as .bak before the first save over it.
 */
#include "materials/library_editor.h"

#include "document/file_io.h"
#include "support/scripted_prompts.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::ScriptedPrompts;
using test::TempDir;

class LibraryEditorTest : public ::testing::Test {
protected:
    // EnsureMaterialLibraries runs before each test body, so every kind's file exists with its
    // built-in records (46, 42, 44 and 12) unless the test removes or overwrites it.
    LibraryEditorTest() { EnsureMaterialLibraries(dir.Path(), prompts); }

    std::filesystem::path File(MaterialLibraryKind kind) const { return MaterialLibraryPath(dir.Path(), kind); }
    // value() throws if the file cannot be read, failing the test at once.
    Bytes FileBytes(MaterialLibraryKind kind) const { return ReadFileBytes(File(kind)).value(); }

    TempDir dir;
    ScriptedPrompts prompts;
};

TEST_F(LibraryEditorTest, OpensWithTheFirstRecordSelected)
{
    const LibraryEditor editor(MaterialLibraryKind::Emissivity, dir.Path(), prompts);
    EXPECT_EQ(editor.Count(), 46);
    EXPECT_EQ(editor.Selection(), 0);
    EXPECT_EQ(editor.ValueText(), "0.05");
    EXPECT_EQ(editor.Library().caption, "Степень черноты тела");
    EXPECT_EQ(editor.FileName(), "StepCher.mat");
}

TEST_F(LibraryEditorTest, AddedCopperIsTheSelected43rdRecordAndSurvivesSaving)
{
    LibraryEditor editor(MaterialLibraryKind::Conductivity, dir.Path(), prompts);
    editor.Add("Медь", 390);
    EXPECT_EQ(editor.Count(), 43);
    // The new record is appended, so after 42 built-in records it lands at index 42 and becomes
    // the selection.
    EXPECT_EQ(editor.Selection(), 42);
    EXPECT_EQ(editor.ValueText(), "390");
    ASSERT_TRUE(editor.Save());

    const LibraryEditor reopened(MaterialLibraryKind::Conductivity, dir.Path(), prompts);
    EXPECT_EQ(reopened.Count(), 43);
    // A reopened editor starts at the first record again; the selection is not kept in the file.
    EXPECT_EQ(reopened.Selection(), 0);
    EXPECT_EQ(reopened.Library().records.back(), (MaterialRecord{"Медь", 390}));
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(LibraryEditorTest, EditChangesOnlyTheSelectedRecord)
{
    LibraryEditor editor(MaterialLibraryKind::SpecificHeat, dir.Path(), prompts);
    editor.Select(3);
    // Leading spaces in the name are kept as given.
    ASSERT_TRUE(editor.EditSelected("  Медь М1", 0.092));
    EXPECT_EQ(editor.Selection(), 3);
    EXPECT_EQ(editor.Library().records[3], (MaterialRecord{"  Медь М1", 0.092}));
    EXPECT_EQ(editor.Library().records[4].name, "Цинк");
    EXPECT_EQ(editor.ValueText(), "0.092");
}

TEST_F(LibraryEditorTest, DeletingSelectsThePreviousOrTheNewFirstRecord)
{
    struct Case {
        int selected;
        int selectedAfter;
        const char* nameAfter;
    };
    // Deleting record 0 keeps index 0 on the record that moves up. Deleting the last record (11 of
    // 12) or a middle one (5) selects the one before it.
    const Case cases[] = {{0, 0, "Золото"}, {11, 10, "Спирт"}, {5, 4, "Цинк"}};
    for (const Case& c : cases) {
        LibraryEditor editor(MaterialLibraryKind::SpecificHeat, dir.Path(), prompts);
        editor.Select(c.selected);
        ASSERT_TRUE(editor.DeleteSelected());
        EXPECT_EQ(editor.Count(), 11);
        EXPECT_EQ(editor.Selection(), c.selectedAfter);
        EXPECT_EQ(editor.Selected()->name, c.nameAfter);
    }
}

TEST_F(LibraryEditorTest, DeletingTheOnlyRecordLeavesAnEmptyLibraryThatSavesAndReads)
{
    ASSERT_FALSE(WriteMaterialLibrary(File(MaterialLibraryKind::SpecificHeat), "Удельная теплоемкость в кал/г град",
                                      {{"Вода", 1}}));
    LibraryEditor editor(MaterialLibraryKind::SpecificHeat, dir.Path(), prompts);
    ASSERT_TRUE(editor.DeleteSelected());
    EXPECT_EQ(editor.Count(), 0);
    // With no records the selection is -1 and ValueText is empty, and further DeleteSelected or
    // EditSelected calls return false.
    EXPECT_EQ(editor.Selection(), -1);
    EXPECT_EQ(editor.ValueText(), "");
    EXPECT_FALSE(editor.DeleteSelected());
    EXPECT_FALSE(editor.EditSelected("x", 1));
    ASSERT_TRUE(editor.Save());
    const LibraryReadResult read = ReadMaterialLibrary(File(MaterialLibraryKind::SpecificHeat), MaterialLibraryKind::SpecificHeat);
    ASSERT_EQ(read.status, LibraryReadStatus::Ok);
    EXPECT_TRUE(read.library.records.empty());
    // The caption given to WriteMaterialLibrary survives a save with no records.
    EXPECT_EQ(read.library.caption, "Удельная теплоемкость в кал/г град");
}

TEST_F(LibraryEditorTest, MergingStepCherIntoKoifTepAppends46Records)
{
    LibraryEditor editor(MaterialLibraryKind::Conductivity, dir.Path(), prompts);
    ASSERT_TRUE(editor.Merge(File(MaterialLibraryKind::Emissivity)));
    EXPECT_EQ(editor.Count(), 88);
    // 42 own records plus 46 merged make 88, and the selection moves to index 42, the first merged
    // record. The editor keeps its own caption, while OtherCaption and OtherCount describe the
    // merged source.
    EXPECT_EQ(editor.Selection(), 42);
    EXPECT_EQ(editor.Selected()->name, "Алюминий, тщательно полированная пластина");
    EXPECT_EQ(editor.Library().caption, "Коэффициент тпелопроводности");
    EXPECT_EQ(editor.OtherCaption(), "Степень черноты тела");
    EXPECT_EQ(editor.OtherCount(), 46);
    EXPECT_EQ(editor.FileName(), "KoifTep.mat");
}

TEST_F(LibraryEditorTest, ReplacingKeepsTheOwnCaptionInTheSavedFile)
{
    LibraryEditor editor(MaterialLibraryKind::SpecificHeat, dir.Path(), prompts);
    ASSERT_TRUE(editor.Replace(File(MaterialLibraryKind::Emissivity)));
    EXPECT_EQ(editor.Count(), 46);
    // Replace selects index 0, and the saved file below shows the own caption kept.
    EXPECT_EQ(editor.Selection(), 0);
    ASSERT_TRUE(editor.Save());
    const LibraryReadResult read = ReadMaterialLibrary(File(MaterialLibraryKind::SpecificHeat), MaterialLibraryKind::SpecificHeat);
    EXPECT_EQ(read.library.caption, "Удельная теплоемкость в кал/г град");
    EXPECT_EQ(read.library.records, BuiltinMaterialLibrary(MaterialLibraryKind::Emissivity).records);
}

// Conductivities of hundreds of W/(m·K) are no specific heats: the editor keeps its own records.
TEST_F(LibraryEditorTest, ValuesBeyondTheKindsBoundAreNotTaken)
{
    LibraryEditor editor(MaterialLibraryKind::SpecificHeat, dir.Path(), prompts);
    const std::vector<MaterialRecord> before = editor.Library().records;
    EXPECT_FALSE(editor.Replace(File(MaterialLibraryKind::Conductivity)));
    EXPECT_EQ(editor.Library().records, before);
}

TEST_F(LibraryEditorTest, AnUnreadableSourceChangesNothing)
{
    const std::filesystem::path damaged = dir / "damaged.mat";
    // Bytes that do not read as a library, written beside the libraries.
    ASSERT_FALSE(WriteFileAtomically(damaged, {0x04, 'Q', 'O', 'R', '4', 0x01}));
    for (const std::filesystem::path& source : {damaged, dir / "absent.mat"}) {
        LibraryEditor editor(MaterialLibraryKind::SpecificHeat, dir.Path(), prompts);
        editor.Select(4);
        EXPECT_FALSE(editor.Merge(source));
        EXPECT_FALSE(editor.Replace(source));
        EXPECT_EQ(editor.Count(), 12);
        EXPECT_EQ(editor.Selection(), 4);
    }
    // Two sources times Merge and Replace: each failed call shows one message, four in all.
    EXPECT_EQ(prompts.shown.size(), 4u);
}

TEST_F(LibraryEditorTest, ADamagedLibraryIsKeptAsideBeforeItIsReplaced)
{
    const Bytes damaged{0x04, 'Q', 'O', 'R', '4', 0x01};
    ASSERT_FALSE(WriteFileAtomically(File(MaterialLibraryKind::SpecificHeat), damaged));
    LibraryEditor editor(MaterialLibraryKind::SpecificHeat, dir.Path(), prompts);
    // A damaged file opens with no records and FileDamaged set; BackupPath is the library path
    // with ".bak" appended.
    EXPECT_EQ(editor.Count(), 0);
    EXPECT_TRUE(editor.FileDamaged());
    EXPECT_EQ(editor.BackupPath(), dir / "UdelTepl.mat.bak");
    editor.Add("Медь", 0.093);
    // The first save copies the damaged bytes to the backup before writing the records.
    ASSERT_TRUE(editor.Save());
    EXPECT_FALSE(editor.FileDamaged());
    EXPECT_EQ(ReadFileBytes(dir / "UdelTepl.mat.bak").value(), damaged);
    EXPECT_EQ(ReadMaterialLibrary(File(MaterialLibraryKind::SpecificHeat), MaterialLibraryKind::SpecificHeat).library.records.size(), 1u);

    // A readable library is replaced without a copy.
    ASSERT_TRUE(editor.Save());
    // The backup still holds the damaged bytes from the first save; the second one did not touch
    // it.
    EXPECT_EQ(ReadFileBytes(dir / "UdelTepl.mat.bak").value(), damaged);
    LibraryEditor sound(MaterialLibraryKind::Conductivity, dir.Path(), prompts);
    EXPECT_FALSE(sound.FileDamaged());
}

TEST_F(LibraryEditorTest, AValueOutsideTheFieldDamagesTheLibraryAndTheMergeSource)
{
    ASSERT_FALSE(WriteMaterialLibrary(File(MaterialLibraryKind::Conductivity), "своя", {{"Медь", 390}, {"Сталь", -5}}));
    const Bytes written = FileBytes(MaterialLibraryKind::Conductivity);
    LibraryEditor editor(MaterialLibraryKind::Conductivity, dir.Path(), prompts);
    EXPECT_TRUE(editor.FileDamaged());
    // One record outside the kind's field makes the whole file damaged. The editor takes neither
    // record, and the single message names the record and its value.
    EXPECT_EQ(editor.Count(), 0);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_NE(prompts.shown[0].text.find("«Сталь» значение -5"), std::string::npos) << prompts.shown[0].text;
    editor.Add("Медь", 390);
    ASSERT_TRUE(editor.Save());
    EXPECT_EQ(ReadFileBytes(dir / "KoifTep.mat.bak").value(), written);

    // Conductivities are no emissivities: an emissivity library takes none of them.
    LibraryEditor emissivity(MaterialLibraryKind::Emissivity, dir.Path(), prompts);
    // Sources are checked against the editor's own kind, so insulator conductivities above what an
    // emissivity allows are refused. Each refusal adds a message, three with the one from opening.
    EXPECT_FALSE(emissivity.Merge(File(MaterialLibraryKind::InsulatorConductivity)));
    EXPECT_FALSE(emissivity.Replace(File(MaterialLibraryKind::InsulatorConductivity)));
    EXPECT_EQ(emissivity.Count(), 46);
    EXPECT_EQ(prompts.shown.size(), 3u);
}

TEST_F(LibraryEditorTest, MergingAnEmptyLibraryKeepsTheSelection)
{
    const std::filesystem::path empty = dir / "empty.mat";
    ASSERT_FALSE(WriteMaterialLibrary(empty, "пусто", {}));
    LibraryEditor editor(MaterialLibraryKind::SpecificHeat, dir.Path(), prompts);
    editor.Select(7);
    ASSERT_TRUE(editor.Merge(empty));
    EXPECT_EQ(editor.Count(), 12);
    // An empty merge appends nothing and leaves the selection at 7.
    EXPECT_EQ(editor.Selection(), 7);
}

TEST_F(LibraryEditorTest, ClosingWithoutSavingLeavesTheFileUnchanged)
{
    const Bytes before = FileBytes(MaterialLibraryKind::Conductivity);
    {
        LibraryEditor editor(MaterialLibraryKind::Conductivity, dir.Path(), prompts);
        editor.Add("Медь", 390);
        editor.Select(0);
        editor.DeleteSelected();
        editor.Merge(File(MaterialLibraryKind::Emissivity));
    }
    // Changes live only in memory; destroying the editor without Save writes nothing.
    EXPECT_EQ(FileBytes(MaterialLibraryKind::Conductivity), before);
}

TEST_F(LibraryEditorTest, AMissingLibraryOpensEmptyUnderItsCaption)
{
    std::filesystem::remove(File(MaterialLibraryKind::InsulatorConductivity));
    const LibraryEditor editor(MaterialLibraryKind::InsulatorConductivity, dir.Path(), prompts);
    EXPECT_EQ(editor.Count(), 0);
    EXPECT_EQ(editor.Selection(), -1);
    // A missing file opens empty under the kind's built-in caption and shows one Error message.
    EXPECT_EQ(editor.Library().caption, "Коэффициент тпелопроводности изоляционного материала");
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].icon, MessageIcon::Error);
}

TEST(LibraryEditorCommands, FourMenuCommandsOpenTheirKinds)
{
    const auto commands = LibraryEditorCommands();
    // Each command pairs a menu id with the library kind it opens.
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[2].id, 306);
    EXPECT_EQ(commands[2].kind, MaterialLibraryKind::InsulatorConductivity);
    EXPECT_EQ(commands[3].id, 354);
    EXPECT_EQ(commands[3].kind, MaterialLibraryKind::SpecificHeat);
}

} // namespace
} // namespace qor
