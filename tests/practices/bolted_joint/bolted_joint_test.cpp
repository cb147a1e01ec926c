/*
 * Checks the bolted-joint practice. It covers the worked example's resistances, power and page
 * layout, and that names and conductivities are reset from the built-in lists. It checks how a
 * part of zero size drops out of both branches, and the file block byte for byte. Loading goes
 * through LoadCalculation on a block framed by TaggedFile, across the tags QOR2 to QOR4. Material
 * indices outside the lists must mark the file damaged and leave the document as it was.
 */
#include "document/archive.h"
#include "document/calculation_file.h"
#include "document/practice_registry.h"
#include "materials/builtin_materials.h"
#include "practices/bolted_joint/bolted_joint.h"
#include "support/report_fixture.h"

#include <cmath>

namespace qor {
namespace {

class BoltedJoint : public test::ReportFixture {
protected:
    // Registers the formula pictures by name and size before the example is loaded.
    BoltedJoint()
    {
        AddPictures({{"216", 70, 41}, {"249", 83, 25}, {"160", 250, 187}, {"227", 283, 204}, {"243", 300, 105},
                     {"253", 70, 41}, {"237", 75, 19}});
        doc.PracticeType = kBoltedJointCode;
        LoadBoltedJointExample(doc);
    }
    // Bound once at construction; every test reads it only after ComputeAndDraw.
    const BoltedJointResults& r = view.Results.Of<BoltedJointResults>();
};

TEST_F(BoltedJoint, WorkedExampleOfStainlessSteelOnPolycor)
{
    ComputeAndDraw();
    EXPECT_NEAR(r.R_b, 29.102618, 1e-6);
    EXPECT_NEAR(r.R_n, 0.909457, 1e-6);
    EXPECT_NEAR(r.R_w, 0.227364, 1e-6);
    EXPECT_NEAR(r.R_i, 0.064982, 1e-6);
    // R1 is the washer branch: 0.227364 + 0.064982 = 0.292346.
    EXPECT_NEAR(r.R1, 0.292346, 1e-6);
    // R2 holds all four parts in series: 29.102618 + 0.909457 + 0.227364 + 0.064982 = 30.304421.
    EXPECT_NEAR(r.R2, 30.304421, 1e-6);
    // The branches in parallel give 0.292346·30.304421/30.596767 ≈ 0.289553. sigma is 1/R, and P =
    // 20/R for a Δt of 20.
    EXPECT_NEAR(r.R, 0.289553, 1e-6);
    EXPECT_NEAR(r.sigma, 3.453601, 1e-6);
    EXPECT_NEAR(r.P, 69.072027, 1e-6);

    const ColourRoles& c = view.Colours;
    ExpectAt("ПРОХОЖДЕНИЕ ТЕПЛА ЧЕРЕЗ ТВЕРДЫЕ ТЕЛА", 100, 0, c.HeadingColour);
    // Each part: caption, R, S and the material, 114 units apart.
    ExpectAt("1) Для болта", 0, 32, c.CommentColour);
    ExpectAt("216", 10, 48, c.FormulaColour);
    ExpectAt("29.102618", 80, 60, c.AnswerColour);
    ExpectAt("0.000020", 93, 93, c.AnswerColour);
    ExpectAt("Материал - Сталь нержавеющая. Коэффициент теплопроводности - 14", 10, 114, c.CommentColour);
    ExpectAt("2) Для гайки", 0, 146, c.CommentColour);
    ExpectAt("0.909457", 80, 174, c.AnswerColour);
    ExpectAt("3) Для шайбы", 0, 260, c.CommentColour);
    ExpectAt("0.227364", 80, 288, c.AnswerColour);
    ExpectAt("4) Для изоляционной шайбы", 0, 374, c.CommentColour);
    ExpectAt("0.064982", 80, 402, c.AnswerColour);
    ExpectAt("0.000491", 93, 435, c.AnswerColour);
    ExpectAt("Материал - Поликор. Коэффициент теплопроводности - 31.35", 10, 456, c.CommentColour);
    // The scheme in black beside the drawing of the joint, then the branches by the scheme's width.
    ExpectAt("5) Тепловая схема", 0, 488, c.CommentColour);
    ExpectAt("160", 0, 504, kBlack);
    // The joint's drawing is a bitmap at x 400, beside the black scheme at the left.
    EXPECT_EQ(Find("227").kind, "bitmap");
    EXPECT_EQ(Find("227").x, 400);
    ExpectAt("243", 10, 691, c.FormulaColour);
    ExpectAt("0.292346", 220, 701, c.AnswerColour);
    ExpectAt("30.304421", 320, 726, c.AnswerColour);
    ExpectAt("0.289553", 170, 756, c.AnswerColour);
    ExpectAt("253", 10, 796, c.FormulaColour);
    ExpectAt("3.453601", 80, 808, c.AnswerColour);
    ExpectAt("6) Тепловая мощность пропущенная через соединение", 0, 853, c.CommentColour);
    ExpectAt("237", 10, 885, c.FormulaColour);
    ExpectAt("69.072027", 85, 886, c.AnswerColour);
    ExpectAt("Вт", 175, 884, c.DimensionColour);
}

TEST_F(BoltedJoint, MaterialsComeFromTheBuiltInListsWhateverTheDocumentHeld)
{
    // A stale name and conductivity, plus a new nut index. The computation rewrites every name and
    // conductivity from the lists by index, so the nut becomes the record at index 4.
    doc.In<BoltedJointInput>().name_b = "Медь из библиотеки";
    doc.In<BoltedJointInput>().lambda_b = 1;
    doc.In<BoltedJointInput>().m_n = 4;
    ComputeAndDraw();
    EXPECT_EQ(doc.In<BoltedJointInput>().name_b, "Сталь нержавеющая");
    EXPECT_EQ(doc.In<BoltedJointInput>().lambda_b, 14);
    EXPECT_EQ(doc.In<BoltedJointInput>().name_n, "Медь");
    EXPECT_EQ(doc.In<BoltedJointInput>().lambda_n, 400);
    EXPECT_EQ(doc.In<BoltedJointInput>().name_i, "Поликор");
    EXPECT_EQ(doc.In<BoltedJointInput>().lambda_i, 31.35);
    EXPECT_TRUE(Drawn("Материал - Медь. Коэффициент теплопроводности - 400"));
}

TEST(BoltedJointCompute, ABoltOfNoDiameterLeavesTheWasherBranch)
{
    BoltedJointInput in = WithBuiltinMaterials(BoltedJointExample());
    in.d_b = 0;
    const BoltedJointResults r = ComputeBoltedJointResults(in);
    // With no bolt diameter, R_b and so R2 are infinite, and the parallel formula reduces to R1. P
    // becomes 20/R1.
    EXPECT_TRUE(std::isinf(r.R_b));
    EXPECT_TRUE(std::isinf(r.R2));
    EXPECT_DOUBLE_EQ(r.R, r.R1);
    EXPECT_NEAR(r.P, 20 / 0.292346, 1e-4);

    in.d_w = 0; // no washer: no path at all
    EXPECT_EQ(ComputeBoltedJointResults(in).P, 0);
}

// The example's parts: bolt, nut, washer, insulating washer.
constexpr double kBolt = 29.102618, kNut = 0.909457, kWasher = 0.227364, kInsulator = 0.064982;

// Each row zeroes one part's diameter and length. R1 and R2 lose that part's term, while the page
// keeps the part's caption and places a note 16 units below it.
TEST_F(BoltedJoint, APartOfNoSizeIsLeftOutAndThePageNamesThePartsHeld)
{
    const struct {
        double BoltedJointInput::*d;
        double BoltedJointInput::*length;
        double R1, R2;
        const char* absent; // the caption of the part left out
        const char* held;
    } cases[] = {
        {&BoltedJointInput::d_w, &BoltedJointInput::delta_w, kInsulator, kBolt + kNut + kInsulator, "3) Для шайбы",
         "В соединении: болт, гайка, изоляционная шайба."},
        {&BoltedJointInput::d_i, &BoltedJointInput::delta_i, kWasher, kBolt + kNut + kWasher,
         "4) Для изоляционной шайбы", "В соединении: болт, гайка, шайба."},
        {&BoltedJointInput::d_n, &BoltedJointInput::h_n, kWasher + kInsulator, kBolt + kWasher + kInsulator,
         "2) Для гайки", "В соединении: болт, шайба, изоляционная шайба."},
    };
    for (const auto& c : cases) {
        LoadBoltedJointExample(doc);
        doc.In<BoltedJointInput>().*c.d = 0;
        doc.In<BoltedJointInput>().*c.length = 0;
        ComputeAndDraw();
        EXPECT_NEAR(r.R1, c.R1, 1e-5) << c.held;
        EXPECT_NEAR(r.R2, c.R2, 1e-5) << c.held;
        // The expected R, sigma and P are derived from the row's branches in the same way as the
        // worked example's.
        const double R = c.R1 * c.R2 / (c.R1 + c.R2);
        EXPECT_NEAR(r.R, R, 1e-5) << c.held;
        EXPECT_NEAR(r.sigma, 1 / R, 1e-4) << c.held;
        EXPECT_NEAR(r.P, 20 / R, 1e-3) << c.held;
        const DrawnItem caption = Find(c.absent);
        const DrawnItem note = Find("Нет в соединении: размеры равны нулю.");
        EXPECT_EQ(note.y, caption.y + 16) << c.held;
        EXPECT_EQ(note.colour, view.Colours.CommentColour);
        EXPECT_EQ(Find(c.held).colour, view.Colours.CommentColour);
    }
}

// Frames a block as a file: the tag text, then 2 where a file holds its practice code, then the
// block.
Bytes TaggedFile(const char* tag, const Bytes& block)
{
    ArchiveWriter out;
    out.WriteText(tag);
    out.WriteInt(2);
    Bytes bytes = out.Data();
    bytes.insert(bytes.end(), block.begin(), block.end());
    return bytes;
}

// The example with built-in materials, stored as a bare block without tag or code.
Bytes ExampleBlock()
{
    CQORDoc doc;
    doc.In<BoltedJointInput>() = WithBuiltinMaterials(BoltedJointExample());
    ArchiveWriter out;
    StoreBoltedJointBlock(doc, out);
    return out.Data();
}

TEST(BoltedJointFile, BlockOfTheExampleByteForByte)
{
    const Bytes block = ExampleBlock();
    // Four parts of two doubles and an index each, then Δt, three 18-byte names, the insulator's
    // 8-byte name and four doubles.
    ASSERT_EQ(block.size(), 4 * (8 + 8 + 4) + 8 + 3 * 18 + 8 + 4 * 8u);
    EXPECT_EQ(Bytes(block.begin(), block.begin() + 20),
              (Bytes{0, 0, 0, 0, 0, 0, 0x20, 0x40, 0, 0, 0, 0, 0, 0, 0x14, 0x40, 38, 0, 0, 0})); // l_b 8, d_b 5, m_b
    EXPECT_EQ(Bytes(block.begin() + 60, block.begin() + 88),
              (Bytes{0, 0, 0, 0, 0, 0, 0x39, 0x40, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 34, 0, 0, 0, // d_i 25, δ_i 1, m_i
                     0, 0, 0, 0, 0, 0, 0x34, 0x40}));                                       // Δt 20
    // The insulator's name comes after Δt and the three 18-byte names.
    const auto insulator = block.begin() + 88 + 3 * 18;
    EXPECT_EQ(Bytes(insulator, insulator + 8), (Bytes{7, 0xCF, 0xEE, 0xEB, 0xE8, 0xEA, 0xEE, 0xF0})); // "Поликор"
    EXPECT_EQ(Bytes(block.end() - 8, block.end()), (Bytes{0x9A, 0x99, 0x99, 0x99, 0x99, 0x59, 0x3F, 0x40})); // 31.35
}

// A file tag and the factor its stored lengths are multiplied by on loading.
struct Version {
    const char* tag;
    double lengthFactor;
};

class BoltedJointVersions : public ::testing::TestWithParam<Version> {};

TEST_P(BoltedJointVersions, ReadsTheSameBlockWithItsLengthUnit)
{
    BoltedJointInput stored = WithBuiltinMaterials(BoltedJointExample());
    stored.d_b = 0.5; // centimetres in a version-2 file
    CQORDoc source;
    source.In<BoltedJointInput>() = stored;
    ArchiveWriter out;
    StoreBoltedJointBlock(source, out);

    CQORDoc doc;
    test::ScriptedPrompts prompts;
    ASSERT_EQ(LoadCalculation(doc, TaggedFile(GetParam().tag, out.Data()), prompts, "joint.qor"), LoadOutcome::Loaded);
    // The conversion notice of an older version only.
    for (const test::ShownMessage& shown : prompts.shown)
        EXPECT_EQ(shown.icon, MessageIcon::Information);
    // Only QOR4 loads without a notice. The older tags show exactly one message, and it is
    // informational.
    EXPECT_EQ(prompts.shown.size(), std::string(GetParam().tag) == "QOR4" ? 0u : 1u);
    const BoltedJointInput& f = doc.In<BoltedJointInput>();
    const double k = GetParam().lengthFactor;
    // Lengths scale by the version's factor, 10 for QOR2. Δt, indices, names and conductivities
    // are read unscaled.
    EXPECT_DOUBLE_EQ(f.d_b, 0.5 * k);
    EXPECT_DOUBLE_EQ(f.l_b, 8 * k);
    EXPECT_DOUBLE_EQ(f.h_n, 4 * k);
    EXPECT_DOUBLE_EQ(f.delta_w, 1 * k);
    EXPECT_DOUBLE_EQ(f.d_i, 25 * k);
    EXPECT_EQ(f.delta_t, 20); // not a length
    EXPECT_EQ(f.m_i, 34);
    EXPECT_EQ(f.name_w, "Сталь нержавеющая");
    EXPECT_EQ(f.lambda_i, 31.35);
}

INSTANTIATE_TEST_SUITE_P(Versions, BoltedJointVersions,
                         ::testing::Values(Version{"QOR3", 1}, Version{"QOR2", 10}, Version{"QOR4", 1}));

// Where to overwrite a material index in the example block, and the value to write there.
struct BadIndex {
    std::size_t offset; // of the index in the block
    int index;
};

class BoltedJointBadIndex : public ::testing::TestWithParam<BadIndex> {};

TEST_P(BoltedJointBadIndex, MakesTheFileDamagedAndChangesNothing)
{
    Bytes block = ExampleBlock();
    ArchiveWriter index;
    index.WriteInt(GetParam().index);
    // Overwrites all four bytes of the index in place.
    std::ranges::copy(index.Data(), block.begin() + static_cast<long>(GetParam().offset));
    CQORDoc doc;
    doc.PracticeType = kBoltedJointCode;
    doc.In<BoltedJointInput>() = BoltedJointExample();
    // The document's stored form before the load, to prove the failed load changed nothing.
    const Bytes before = StoreCalculation(doc);
    test::ScriptedPrompts prompts;
    EXPECT_EQ(LoadCalculation(doc, TaggedFile("QOR4", block), prompts, "joint.qor"), LoadOutcome::Damaged);
    EXPECT_EQ(StoreCalculation(doc), before);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].icon, MessageIcon::Error);
    EXPECT_NE(prompts.shown[0].text.find("«joint.qor» поврежден"), std::string::npos);
}

// 42 metals and 44 insulators are built in.
INSTANTIATE_TEST_SUITE_P(Indices, BoltedJointBadIndex,
                         ::testing::Values(BadIndex{16, 42}, BadIndex{36, -1}, BadIndex{56, 1000}, BadIndex{76, 44},
                                           BadIndex{76, -44}));

// The last valid indices, 41 and 43, one below each list's count, must still load.
TEST(BoltedJointFile, TheLastRowOfEachListIsAnIndexOfTheFile)
{
    ASSERT_EQ(BuiltinMaterialCount(MaterialLibraryKind::Conductivity), 42);
    ASSERT_EQ(BuiltinMaterialCount(MaterialLibraryKind::InsulatorConductivity), 44);
    Bytes block = ExampleBlock();
    // Only the low byte changes. The test expects exactly 41 and 43 back, which holds only because
    // the example's upper three bytes are zero.
    block[56] = 41; // the washer
    block[76] = 43; // the insulating washer
    CQORDoc doc;
    test::ScriptedPrompts prompts;
    ASSERT_EQ(LoadCalculation(doc, TaggedFile("QOR4", block), prompts, "joint.qor"), LoadOutcome::Loaded);
    EXPECT_EQ(doc.In<BoltedJointInput>().m_w, 41);
    EXPECT_EQ(doc.In<BoltedJointInput>().m_i, 43);
}

} // namespace
} // namespace qor
