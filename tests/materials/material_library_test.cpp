/*
 * Tests how material libraries are laid out as bytes, read, checked and written. The built-in
 * lists are compared byte for byte against known sizes and hashes. DecodeMaterialLibrary and
 * EncodeMaterialLibrary are checked on tags, long names, truncation and impossible counts.
 * ReadMaterialLibrary adds a per-kind value check on top of decoding and tells missing files from
 * damaged ones. EnsureMaterialLibraries, LibraryRecordOrBuiltin and SaveMaterialLibrary are
 * checked for what they report and what they leave on disk.
 */
#include "materials/material_library.h"

#include "document/file_io.h"
#include "support/scripted_prompts.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <limits>
#include <utility>

namespace qor {
namespace {

using test::ScriptedPrompts;
using test::TempDir;

// 64-bit FNV-1a starts from the standard offset basis and, for each byte, XORs it in and
// multiplies by the FNV prime, wrapping modulo 2^64. A change to any byte alters the result, so
// together with the size it pins down a whole file.
std::uint64_t Fnv1a(const Bytes& bytes)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const std::uint8_t byte : bytes)
        hash = (hash ^ byte) * 0x100000001b3ULL;
    return hash;
}

// Each int is cast to a byte, so only its low eight bits are kept; the tables here stay within
// 0..255.
Bytes Hex(std::initializer_list<int> values)
{
    Bytes bytes;
    for (const int v : values)
        bytes.push_back(static_cast<std::uint8_t>(v));
    return bytes;
}

// Copies count bytes starting at from. The caller must keep from + count within the size, since
// the iterators are not checked.
Bytes Slice(const Bytes& bytes, std::size_t from, std::size_t count)
{
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.begin() + static_cast<std::ptrdiff_t>(from + count));
}

// Sizes and FNV-1a hashes of each file as laid out from the printed lists: tag, caption, count,
// then length byte, Windows-1251 name and little-endian double for every record.
struct FileCase {
    MaterialLibraryKind kind;
    // Number of built-in records, checked against BuiltinMaterialCount.
    int count;
    // Whole file length in bytes.
    std::size_t size;
    std::uint64_t hash;
    Bytes head;      // tag, caption length and the first caption bytes
    Bytes lastValue; // the last record's value
};

// One entry per kind. The first five head bytes are the same in every file, the tag that other
// tests write as 0x04 'Q' 'O' 'R' '4'.
const FileCase kFiles[] = {
    {MaterialLibraryKind::Emissivity, 46, 1482, 0x9ce0635a58420603ULL,
     Hex({0x04, 0x51, 0x4F, 0x52, 0x34, 0x14, 0xD1, 0xF2}), Hex({0xAE, 0x47, 0xE1, 0x7A, 0x14, 0xAE, 0xE7, 0x3F})},
    {MaterialLibraryKind::Conductivity, 42, 738, 0x3e01d0663a3f4257ULL,
     Hex({0x04, 0x51, 0x4F, 0x52, 0x34, 0x1C, 0xCA, 0xEE}), Hex({0xCD, 0xCC, 0xCC, 0xCC, 0xCC, 0x8C, 0x57, 0x40})},
    {MaterialLibraryKind::InsulatorConductivity, 44, 1053, 0xc04be5db08f6aeddULL,
     Hex({0x04, 0x51, 0x4F, 0x52, 0x34, 0x34, 0xCA, 0xEE}), Hex({0, 0, 0, 0, 0, 0, 0x12, 0x40})},
    {MaterialLibraryKind::SpecificHeat, 12, 217, 0x54c733b86870d568ULL,
     Hex({0x04, 0x51, 0x4F, 0x52, 0x34, 0x22, 0xD3, 0xE4}), Hex({0, 0, 0, 0, 0, 0, 0xF0, 0x3F})},
};

TEST(MaterialLibraryFiles, FirstStartWritesEachBuiltInListByteForByte)
{
    TempDir dir;
    ScriptedPrompts prompts;
    EnsureMaterialLibraries(dir.Path(), prompts);
    // A fresh folder gets all four files with no message shown.
    EXPECT_TRUE(prompts.shown.empty());
    for (const FileCase& c : kFiles) {
        SCOPED_TRACE(MaterialLibraryFileName(c.kind));
        EXPECT_EQ(BuiltinMaterialCount(c.kind), c.count);
        const Bytes bytes = ReadFileBytes(MaterialLibraryPath(dir.Path(), c.kind)).value();
        ASSERT_EQ(bytes.size(), c.size);
        EXPECT_EQ(Fnv1a(bytes), c.hash);
        EXPECT_EQ(Slice(bytes, 0, 8), c.head);
        // The last eight bytes are the final record's double, so a file with bytes missing or
        // added at the end fails here too.
        EXPECT_EQ(Slice(bytes, bytes.size() - 8, 8), c.lastValue);
    }
}

TEST(MaterialLibraryFiles, StepCherBeginsAsPrinted)
{
    const MaterialLibrary builtin = BuiltinMaterialLibrary(MaterialLibraryKind::Emissivity);
    const Bytes bytes = EncodeMaterialLibrary(builtin.caption, builtin.records);
    // caption (1 + 20 bytes) after the tag, the count 46, the first name of 41 bytes, then 0.05
    EXPECT_EQ(Slice(bytes, 26, 5), Hex({0x2E, 0, 0, 0, 0x29}));
    // 5 tag bytes and 21 caption bytes put the count at 26. After its 4 bytes and the length byte
    // at 30, the name runs from 31 for 41 bytes, so the value starts at 72.
    EXPECT_EQ(Slice(bytes, 31 + 41, 8), Hex({0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xA9, 0x3F}));
}

struct BuiltinCase {
    MaterialLibraryKind kind;
    int index;
    const char* name;
    double value;
};

TEST(BuiltinMaterials, RecordsAsListed)
{
    const BuiltinCase cases[] = {
        {MaterialLibraryKind::Emissivity, 0, "Алюминий, тщательно полированная пластина", 0.05},
        {MaterialLibraryKind::Emissivity, 15, "Медь; пластина после нагрева до 600 град.", 0.57},
        {MaterialLibraryKind::Emissivity, 23, "Вольфрам", 0.1835},
        {MaterialLibraryKind::Emissivity, 45, "Керамика 102", 0.74},
        {MaterialLibraryKind::Conductivity, 0, "Алюминий", 230},
        {MaterialLibraryKind::Conductivity, 19, "Латунь Л68, Л62", 105.8},
        {MaterialLibraryKind::Conductivity, 41, "БРМц5", 94.2},
        {MaterialLibraryKind::InsulatorConductivity, 0, "Каучук твердый", 0.159},
        {MaterialLibraryKind::InsulatorConductivity, 12, "Окись бериллия", 95.25},
        {MaterialLibraryKind::InsulatorConductivity, 27, "С41-1...С48-3", 1.05},
        {MaterialLibraryKind::InsulatorConductivity, 42, "Клеи  с кремниевым наполнителем", 2.1},
        {MaterialLibraryKind::InsulatorConductivity, 43, "Клеи теплопроводн.", 4.5},
        {MaterialLibraryKind::SpecificHeat, 0, "Платина", 0.03},
        {MaterialLibraryKind::SpecificHeat, 11, "Вода", 1},
    };
    for (const BuiltinCase& c : cases) {
        // Names and values are read by index from the built-in tables, with no file involved.
        EXPECT_STREQ(BuiltinMaterialName(c.kind, c.index), c.name);
        EXPECT_EQ(BuiltinMaterialValue(c.kind, c.index), c.value) << c.name;
    }
    EXPECT_STREQ(MaterialLibraryCaption(MaterialLibraryKind::Conductivity), "Коэффициент тпелопроводности");
    EXPECT_STREQ(MaterialLibraryCaption(MaterialLibraryKind::InsulatorConductivity),
                 "Коэффициент тпелопроводности изоляционного материала");
}

// The files keep the old caption; the editor shows it spelt right.
TEST(MaterialLibrary, CaptionIsShownSpeltRight)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Коэффициент тпелопроводности", "Коэффициент теплопроводности"},
        {"Коэффициент тпелопроводности изоляционного материала", "Коэффициент теплопроводности изоляционного материала"},
        {"Степень черноты тела", "Степень черноты тела"},
        {"", ""},
    };
    // Captions without another shown form, the empty one included, come back unchanged.
    for (const auto& [stored, shown] : cases)
        EXPECT_EQ(ShownLibraryCaption(stored), shown);
}

TEST(MaterialLibraryFiles, SecondStartLeavesEveryFileAlone)
{
    TempDir dir;
    ScriptedPrompts prompts;
    EnsureMaterialLibraries(dir.Path(), prompts);
    const std::filesystem::path edited = MaterialLibraryPath(dir.Path(), MaterialLibraryKind::Emissivity);
    // Stands for a file the user changed: its own caption and a single record.
    ASSERT_FALSE(WriteMaterialLibrary(edited, "своя", {{"Сажа", 0.95}}));
    const Bytes editedBytes = ReadFileBytes(edited).value();
    // Removing one file checks that a second start recreates only what is missing.
    std::filesystem::remove(MaterialLibraryPath(dir.Path(), MaterialLibraryKind::InsulatorConductivity));

    EnsureMaterialLibraries(dir.Path(), prompts);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(ReadFileBytes(edited).value(), editedBytes);
    const LibraryReadResult recreated =
        ReadMaterialLibrary(MaterialLibraryPath(dir.Path(), MaterialLibraryKind::InsulatorConductivity),
                            MaterialLibraryKind::InsulatorConductivity);
    ASSERT_EQ(recreated.status, LibraryReadStatus::Ok);
    EXPECT_EQ(recreated.library.records.size(), 44u);
    EXPECT_EQ(recreated.library.caption, "Коэффициент тпелопроводности изоляционного материала");
}

TEST(MaterialLibraryFiles, DamagedFileAtStartUpIsReportedAndKept)
{
    TempDir dir;
    const std::filesystem::path file = MaterialLibraryPath(dir.Path(), MaterialLibraryKind::SpecificHeat);
    // A valid tag followed by a caption that ends early.
    const Bytes damaged = Hex({0x04, 'Q', 'O', 'R', '4', 0x02, 'a'});
    ASSERT_FALSE(WriteFileAtomically(file, damaged));
    ScriptedPrompts prompts;
    EnsureMaterialLibraries(dir.Path(), prompts);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(prompts.shown[0].text, LibraryReadFailureText(LibraryReadStatus::Damaged, file));
    // The damaged file is only reported, not overwritten with the built-in list.
    EXPECT_EQ(ReadFileBytes(file).value(), damaged);
}

TEST(MaterialLibraryFiles, FailureToCreateIsReported)
{
    TempDir dir;
    ScriptedPrompts prompts;
    // The folder does not exist and is not created, so all four writes fail, each with its own
    // message.
    EnsureMaterialLibraries(dir / "missing-folder", prompts);
    ASSERT_EQ(prompts.shown.size(), 4u);
    EXPECT_NE(prompts.shown[0].text.find("UdelTepl.mat"), std::string::npos); // the order of creation
    EXPECT_NE(prompts.shown[0].text.find("Не удалось создать"), std::string::npos);
}

TEST(MaterialLibraryFiles, AnyTagReadsTheSame)
{
    ArchiveWriter out;
    // Written with ArchiveWriter directly, so the layout does not depend on EncodeMaterialLibrary.
    // The tag is kept as read, whatever it says.
    out.WriteText("QOR1");
    out.WriteText("Подпись");
    out.WriteInt(2);
    out.WriteText(" Медь");
    out.WriteDouble(390);
    out.WriteText("");
    out.WriteDouble(-1.5);
    const MaterialLibrary library = DecodeMaterialLibrary(out.Data());
    EXPECT_EQ(library.tag, "QOR1");
    EXPECT_EQ(library.caption, "Подпись");
    const std::vector<MaterialRecord> expected = {{" Медь", 390}, {"", -1.5}};
    // Decoding keeps a leading space, an empty name and a negative value; values are checked
    // against a kind only by ReadMaterialLibrary.
    EXPECT_EQ(library.records, expected);
}

TEST(MaterialLibraryFiles, LongNamesRoundTripWithTheThreeByteLength)
{
    const std::vector<MaterialRecord> records = {{std::string(255, 'x'), 1}, {std::string(300, 'y'), 2}};
    const Bytes bytes = EncodeMaterialLibrary("c", records);
    // 5 tag bytes, 2 for the caption "c" and 4 for the count put the first name's length at offset
    // 11. A name of 255 characters already takes the three-byte form.
    EXPECT_EQ(Slice(bytes, 11, 3), Hex({0xFF, 0xFF, 0x00}));
    EXPECT_EQ(DecodeMaterialLibrary(bytes).records, records);
}

TEST(MaterialLibraryFiles, EveryTruncationIsDamageNotACrash)
{
    const MaterialLibrary builtin = BuiltinMaterialLibrary(MaterialLibraryKind::SpecificHeat);
    const Bytes whole = EncodeMaterialLibrary(builtin.caption, builtin.records);
    // Every proper prefix, from empty up to one byte short, must throw ArchiveError.
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_THROW(DecodeMaterialLibrary(Slice(whole, 0, size)), ArchiveError) << size;
    EXPECT_EQ(DecodeMaterialLibrary(whole).records, builtin.records);
}

TEST(MaterialLibraryFiles, CountsTheFileCannotHoldAreDamage)
{
    // The data hold exactly one record, so a negative count, one too many and the largest int32
    // must all be refused as damage rather than read past the end.
    for (const std::int32_t count : {-1, 2, 0x7FFFFFFF}) {
        ArchiveWriter out;
        out.WriteText("QOR4");
        out.WriteText("c");
        out.WriteInt(count);
        out.WriteText("a");
        out.WriteDouble(1);
        EXPECT_THROW(DecodeMaterialLibrary(out.Data()), ArchiveError) << count;
    }
}

TEST(MaterialLibraryFiles, ReadingTellsMissingFromDamaged)
{
    TempDir dir;
    // CannotOpen for a file that is not there, Damaged for one that opens but does not decode.
    EXPECT_EQ(ReadMaterialLibrary(dir / "none.mat", MaterialLibraryKind::Emissivity).status, LibraryReadStatus::CannotOpen);
    ASSERT_FALSE(WriteFileAtomically(dir / "bad.mat", Hex({0x04, 'Q'})));
    EXPECT_EQ(ReadMaterialLibrary(dir / "bad.mat", MaterialLibraryKind::Emissivity).status, LibraryReadStatus::Damaged);
    ScriptedPrompts prompts;
    // LoadMaterialLibrary returns false and shows the failure text exactly once.
    EXPECT_FALSE(LoadMaterialLibrary(dir / "none.mat", MaterialLibraryKind::Emissivity, prompts));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, LibraryReadFailureText(LibraryReadStatus::CannotOpen, dir / "none.mat"));
}

TEST(MaterialLibraryFiles, AValueOutsideItsKindMakesTheFileDamaged)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct {
        MaterialLibraryKind kind;
        double value;
        bool sound;
    } cases[] = {
        {MaterialLibraryKind::Emissivity, 1, true},
        {MaterialLibraryKind::Emissivity, 0.05, true},
        {MaterialLibraryKind::Emissivity, 0, false},
        {MaterialLibraryKind::Emissivity, 1.2, false},
        {MaterialLibraryKind::Emissivity, -0.3, false},
        {MaterialLibraryKind::Conductivity, 1e-6, true},
        {MaterialLibraryKind::Conductivity, 390, true},
        {MaterialLibraryKind::Conductivity, -5, false},
        {MaterialLibraryKind::Conductivity, 0, false},
        {MaterialLibraryKind::Conductivity, inf, false},
        {MaterialLibraryKind::InsulatorConductivity, 0.043, true},
        {MaterialLibraryKind::InsulatorConductivity, -0.2, false},
        {MaterialLibraryKind::SpecificHeat, 3.4, true},
        {MaterialLibraryKind::SpecificHeat, 0, false},
        {MaterialLibraryKind::SpecificHeat, nan, false},
    };
    // The first record's 0.5 lies within every kind's field, so only the second decides.
    // Emissivity takes 1 but not 0, negatives or more than 1. Conductivities take 1e-6 but not 0,
    // negatives or infinity. Specific heat refuses 0 and NaN.
    for (const auto& c : cases) {
        TempDir dir;
        const std::filesystem::path file = MaterialLibraryPath(dir.Path(), c.kind);
        // WriteMaterialLibrary writes whatever it is given, so an out-of-field value reaches the
        // file.
        ASSERT_FALSE(WriteMaterialLibrary(file, "своя", {{"Первый", 0.5}, {"Второй", c.value}}));
        const std::string what = std::string(MaterialLibraryFileName(c.kind)) + " " + std::to_string(c.value);
        const LibraryReadResult read = ReadMaterialLibrary(file, c.kind);
        EXPECT_EQ(read.status, c.sound ? LibraryReadStatus::Ok : LibraryReadStatus::Damaged) << what;
        // Damaged as any damaged file: reported at start-up and left as it is; the example data
        // take the built-in list.
        ScriptedPrompts prompts;
        const Bytes before = ReadFileBytes(file).value();
        EnsureMaterialLibraries(dir.Path(), prompts);
        EXPECT_EQ(ReadFileBytes(file).value(), before) << what;
        // Index 1 is the second record: taken from the file when it is sound, from the built-in
        // list otherwise.
        const MaterialRecord second = LibraryRecordOrBuiltin(dir.Path(), c.kind, 1);
        if (c.sound) {
            EXPECT_TRUE(prompts.shown.empty()) << what;
            EXPECT_EQ(second.name, "Второй") << what;
            continue;
        }
        ASSERT_EQ(prompts.shown.size(), 1u) << what;
        EXPECT_EQ(prompts.shown[0].text, LibraryReadFailureText(LibraryReadStatus::Damaged, file, read.damage));
        // The damage text names the offending record and the rule of its kind's field.
        EXPECT_NE(read.damage.find("«Второй»"), std::string::npos) << read.damage;
        EXPECT_NE(read.damage.find(DomainRule(MaterialValueField(c.kind).domain)), std::string::npos) << read.damage;
        EXPECT_EQ(second.name, BuiltinMaterialName(c.kind, 1)) << what;
        // A damaged read yields no records at all, not even the first valid one.
        EXPECT_TRUE(read.library.records.empty()) << what;
    }
}

TEST(MaterialLibraryFiles, TheBuiltInListsLieInTheirFields)
{
    // The casts run up to kMaterialLibraryKindCount, so every kind's built-in list is checked.
    for (int k = 0; k < kMaterialLibraryKindCount; ++k) {
        const auto kind = static_cast<MaterialLibraryKind>(k);
        for (const MaterialRecord& record : BuiltinMaterialLibrary(kind).records)
            EXPECT_TRUE(InDomain(MaterialValueField(kind).domain, record.value)) << record.name;
    }
}

TEST(MaterialLibraryFiles, TheExampleDataSayWhenTheBuiltInListTakesTheFilesPlace)
{
    TempDir dir;
    std::vector<std::string> told;
    // The notice hook is swapped for one that collects texts, and the previous hook is restored at
    // the end.
    const BuiltinListNotice before = SetBuiltinListNotice([&told](const std::string& text) { told.push_back(text); });
    const std::filesystem::path emissivity = MaterialLibraryPath(dir.Path(), MaterialLibraryKind::Emissivity);
    const std::filesystem::path heat = MaterialLibraryPath(dir.Path(), MaterialLibraryKind::SpecificHeat);
    const std::filesystem::path conductivity = MaterialLibraryPath(dir.Path(), MaterialLibraryKind::Conductivity);
    // The files are set up without EnsureMaterialLibraries: emissivity is missing, specific heat
    // is damaged and conductivity holds one record.
    ASSERT_FALSE(WriteFileAtomically(heat, Hex({0x04, 'Q'})));
    ASSERT_FALSE(WriteMaterialLibrary(conductivity, "своя", {{"Медь", 390}}));
    const struct {
        MaterialLibraryKind kind;
        int index;
        const char* name;
        std::string told;
    } cases[] = {
        {MaterialLibraryKind::Emissivity, 4, "Дюралюминий Д16",
         "Библиотека материалов «" + emissivity.string() + "» не найдена или не открывается, используется встроенный список."},
        {MaterialLibraryKind::SpecificHeat, 6, "Железо",
         "Библиотека материалов «" + heat.string() + "» повреждена, используется встроенный список."},
        {MaterialLibraryKind::Conductivity, 3, "Платина",
         "В библиотеке материалов «" + conductivity.string() + "» нет нужного материала, используется встроенный список."},
        {MaterialLibraryKind::Conductivity, 0, "Медь", ""},
    };
    for (const auto& c : cases) {
        told.clear();
        // Index 3 lies past the single conductivity record, so the built-in name comes with a
        // notice. Index 0 is in the file and gives none.
        EXPECT_EQ(LibraryRecordOrBuiltin(dir.Path(), c.kind, c.index).name, c.name);
        EXPECT_EQ(told, c.told.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.told}) << c.name;
    }
    SetBuiltinListNotice(before);
}

TEST(MaterialLibraryFiles, FailedSaveIsReportedAndLeavesNoFile)
{
    TempDir dir;
    ScriptedPrompts prompts;
    const std::filesystem::path file = dir / "no-folder" / "KoifTep.mat";
    // The parent folder is missing and is not created, so the save fails.
    EXPECT_FALSE(SaveMaterialLibrary(file, BuiltinMaterialLibrary(MaterialLibraryKind::Conductivity), prompts));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].icon, MessageIcon::Error);
    EXPECT_NE(prompts.shown[0].text.find("Не удалось сохранить библиотеку материалов"), std::string::npos);
    // A failed save leaves no file at the target path.
    EXPECT_FALSE(std::filesystem::exists(file));
}

} // namespace
} // namespace qor
