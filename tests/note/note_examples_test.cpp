// The explanatory note of the worked examples: every formula of every page numbered through the
// document, symbols explained once, and the PDF's title block filled in its cells.
#include "note/example_note.h"
#include "note/odt_writer.h"
#include "note/qt_note_assets.h"
#include "note/qt_note_pdf.h"
#include "note/zip_reader.h"
#include "note/title_block.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace qor {
namespace {

using test::EveryCode;
using test::ExampleNote;

// Strips a trailing ".bmp", so "TM.bmp" looks for TM.mml and "285" looks for 285.mml under
// resources/mathml; only pictures with such a file count as formulas.
bool HasMathMl(std::string name)
{
    if (name.ends_with(".bmp"))
        name.resize(name.size() - 4);
    return QFile::exists(QOR_SOURCE_DIR "/resources/mathml/" + QString::fromStdString(name) + ".mml");
}

// Formula pictures a kept page listing draws: "image 10 265 #008000 TM.bmp", "mono 10 64 #000000 285".
int FormulasInListing(const std::string& path)
{
    // A listing that cannot be opened gives a failed stream, the loop reads nothing and the count
    // is 0.
    std::ifstream in(path);
    int formulas = 0;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string kind, x, y, colour, name;
        // Fields are split on whitespace, so "image 10 265 #008000 TM.bmp" gives kind "image" and
        // name "TM.bmp"; a shorter line leaves the later fields empty.
        words >> kind >> x >> y >> colour >> name;
        // The bool adds 0 or 1.
        formulas += (kind == "image" || kind == "mono") && HasMathMl(name);
    }
    return formulas;
}

// Formulas the note numbers, and those it keeps inside a figure (a condition with its numbers).
int FormulasInSection(const NoteSection& section)
{
    // Counts in the same way as the listing side: numbered formula blocks, plus image or mono
    // items with MathML inside figures.
    int formulas = 0;
    for (const NoteBlock& block : section.blocks) {
        formulas += block.kind == NoteBlock::Kind::Formula;
        if (block.kind == NoteBlock::Kind::Figure)
            for (const DrawnItem& item : block.figure.items)
                formulas += (item.kind == "image" || item.kind == "mono") && HasMathMl(item.text);
    }
    return formulas;
}

int PagesOf(const NoteSection& section)
{
    // The first page needs no marker, and each paragraph starting "Этап " adds one page; two such
    // paragraphs mean 3 pages.
    return 1 + static_cast<int>(std::ranges::count_if(section.blocks, [](const NoteBlock& block) {
               return block.kind == NoteBlock::Kind::Paragraph && block.text.starts_with("Этап ");
           }));
}

// Each example is composed alone and must hold exactly as many formulas as its kept page listings
// draw. Examples missing any listing are skipped, and at least 12 must still be compared.
TEST(ExplanatoryNote, EveryExampleKeepsEveryFormulaOfItsPages)
{
    int compared = 0;
    for (PracticeCode code : EveryCode()) {
        const ExplanatoryNote note = ExampleNote({code});
        ASSERT_EQ(note.sections.size(), 1u);
        const NoteSection& section = note.sections.front();
        const int pages = PagesOf(section);
        const std::string kept = QOR_SOURCE_DIR "/tests/pages/kept/example-" + std::to_string(CodeNumber(code));
        int listed = 0;
        bool everyPageKept = true;
        for (int page = 0; page < pages; ++page) {
            // A one-page example reads example-N.txt unless example-N-stage-0.txt exists;
            // otherwise page p reads example-N-stage-p.txt.
            const std::string path = pages == 1 && !QFile::exists(QString::fromStdString(kept + "-stage-0.txt"))
                                         ? kept + ".txt"
                                         : kept + "-stage-" + std::to_string(page) + ".txt";
            everyPageKept = everyPageKept && QFile::exists(QString::fromStdString(path));
            // A missing page counts 0 here, but its result is then discarded because everyPageKept
            // is false.
            listed += FormulasInListing(path);
        }
        if (!everyPageKept)
            continue;
        ++compared;
        EXPECT_EQ(FormulasInSection(section), listed) << "calculation " << CodeNumber(code);
    }
    // Keeps the skipping from passing the test with nothing compared.
    EXPECT_GE(compared, 12);
}

// Numbers in the order NoteFormulas returns the formulas.
std::vector<std::string> Numbers(const ExplanatoryNote& note)
{
    std::vector<std::string> numbers;
    for (const NoteFormula* formula : NoteFormulas(note))
        numbers.push_back(formula->number);
    return numbers;
}

// Builds the expected numbers from each example composed alone. If the first section has 2
// formulas and the second has 1, numbering through the document gives (1) (2) (3), and numbering
// by section gives (1.1) (1.2) (2.1).
TEST(ExplanatoryNote, AllExamplesNumberTheirFormulasThroughTheDocumentOrBySection)
{
    const std::vector<PracticeCode> codes = EveryCode();
    const ExplanatoryNote all = ExampleNote(codes);
    const ExplanatoryNote bySections = ExampleNote(codes, true);
    ASSERT_EQ(all.sections.size(), codes.size());
    std::vector<std::string> through;
    std::vector<std::string> sectioned;
    for (std::size_t s = 0; s < codes.size(); ++s) {
        // Relies on a code composed alone giving the same formula count as its section in the
        // combined note.
        const std::size_t alone = NoteFormulas(ExampleNote({codes[s]})).size();
        EXPECT_GT(alone, 0u) << "calculation " << CodeNumber(codes[s]);
        for (std::size_t k = 1; k <= alone; ++k) {
            through.push_back("(" + std::to_string(through.size() + 1) + ")");
            sectioned.push_back("(" + std::to_string(s + 1) + "." + std::to_string(k) + ")");
        }
    }
    EXPECT_EQ(Numbers(all), through);
    EXPECT_EQ(Numbers(bySections), sectioned);
    // The numbering style must not change how many key results are listed.
    EXPECT_EQ(all.keyResults.rows.size(), bySections.keyResults.rows.size());
}

// Each numbered formula is an object a word processor edits, and its number follows it.
TEST(ExplanatoryNoteOdt, HoldsAFormulaObjectForEveryNumberedFormula)
{
    // Counts the package entries of the form "Object N/content.xml", which must equal the number
    // of formulas. In content.xml, each object's reference must then be followed by its number,
    // and the search carries on from there, so objects and numbers must both appear in order.
    const ExplanatoryNote note = ExampleNote(EveryCode());
    const std::vector<ZipEntry> package = ReadZip(OdtOfNote(note, {}, QtNoteAssets(test::SourcePictures())));
    const std::size_t objects = static_cast<std::size_t>(std::ranges::count_if(package, [](const ZipEntry& entry) {
        return entry.name.starts_with("Object ") && entry.name.ends_with("/content.xml");
    }));
    EXPECT_EQ(objects, NoteFormulas(note).size());
    const std::string content = ZipContent(package, "content.xml");
    std::size_t at = 0;
    for (std::size_t n = 1; n <= objects; ++n) {
        at = content.find("xlink:href=\"./Object " + std::to_string(n) + "\"", at);
        ASSERT_NE(at, std::string::npos) << "object " << n;
        at = content.find("(" + std::to_string(n) + ")", at);
        ASSERT_NE(at, std::string::npos) << "number " << n;
    }
}

// Within a section, each symbol and meaning pair is explained once, with both a meaning and a
// value. The first formula of code 0 is then checked in detail.
TEST(ExplanatoryNote, ExplainsEachSymbolOnceInItsSectionWithMeaningAndValue)
{
    const ExplanatoryNote note = ExampleNote(EveryCode());
    int terms = 0;
    for (const NoteSection& section : note.sections) {
        // Reset for each section, so another section may explain the same symbol again.
        std::set<std::pair<std::string, std::string>> seen;
        for (const NoteBlock& block : section.blocks)
            for (const NoteTerm& term : block.formula.where) {
                ++terms;
                EXPECT_TRUE(seen.insert({term.symbol, term.meaning}).second) << section.title << ": " << term.symbol;
                EXPECT_FALSE(term.meaning.empty()) << term.symbol;
                EXPECT_FALSE(term.value.empty()) << term.symbol;
            }
    }
    EXPECT_GT(terms, 50);
    // The flat surface's mean temperature: t_m = 0.5 (t_с + t_ж), example 50 °C and 20 °C.
    const ExplanatoryNote flat = ExampleNote({PracticeCode{0}});
    const auto formulas = NoteFormulas(flat);
    ASSERT_FALSE(formulas.empty());
    const NoteFormula& mean = *formulas.front();
    EXPECT_EQ(mean.picture, "TM.bmp");
    // 0.5 × (50 + 20) = 35, written with six decimals.
    EXPECT_EQ(mean.trailing, "35.000000 °C");
    ASSERT_EQ(mean.where.size(), 2u);
    EXPECT_EQ(mean.where[0].value + " " + mean.where[0].unit, "50 °C");
    EXPECT_EQ(mean.where[1].value + " " + mean.where[1].unit, "20 °C");
}

// One word reported by pdftotext -bbox, with its box.
struct WordBox {
    QString text;
    QRectF box; // points
};

// pdftotext -bbox writes HTML with page and word elements, and the single alternation matches both
// in document order. Each page match opens a new list, and the words after it go into that list.
// The call waits up to 60 s for the tool.
std::vector<std::vector<WordBox>> WordsOfPages(const QString& pdf)
{
    QProcess process;
    process.start("pdftotext", {"-bbox", pdf, "-"});
    process.waitForFinished(60000);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    std::vector<std::vector<WordBox>> pages;
    static const QRegularExpression item(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (auto match = item.globalMatch(html); match.hasNext();) {
        const auto m = match.next();
        if (m.captured(0).startsWith("<page")) {
            pages.emplace_back();
            continue;
        }
        // xMin and yMin give the top-left corner, xMax and yMax the bottom-right.
        const QPointF from(m.captured(1).toDouble(), m.captured(2).toDouble());
        pages.back().push_back({m.captured(5), QRectF(from, QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return pages;
}

QRectF Points(const SheetRect& mm)
{
    // 72 points per inch over 25.4 mm per inch, so 10 mm is about 28.35 pt.
    const double k = 72 / 25.4;
    return {mm.left * k, mm.top * k, mm.width * k, mm.height * k};
}

// Writes the PDF for codes 0 and 3 with the frame on and five fields. The pdfimages listing must
// hold no line beyond its header. On sheets 1 and 2, each field's first word must then lie inside
// its cell.
TEST(ExplanatoryNotePdf, IsVectorAndWritesTheTitleBlockFieldsInTheirCells)
{
    NoteLayout layout;
    layout.frame = true;
    layout.fields = {"АБВГ.123456.001ПЗ", "Наименование", "Иванов", "Петров", "Кафедра"};
    const ExplanatoryNote note = ExampleNote({PracticeCode{0}, PracticeCode{3}});
    const std::optional<QByteArray> pdf = NotePdf(note, layout, test::SourcePictures());
    ASSERT_TRUE(pdf);
    QTemporaryDir dir;
    const QString path = dir.filePath("note.pdf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(*pdf);
    file.close();

    QProcess images;
    images.start("pdfimages", {"-list", path});
    ASSERT_TRUE(images.waitForFinished(60000));
    EXPECT_EQ(QString(images.readAllStandardOutput()).trimmed().split('\n').size(), 2) << "no raster image: a header only";

    const auto pages = WordsOfPages(path);
    ASSERT_GE(pages.size(), 2u);
    const int sheets = static_cast<int>(pages.size());
    // TitleBlockCells takes the sheet number and the sheet count, so both the first sheet and a
    // following sheet are checked.
    for (int sheet : {1, 2}) {
        for (const TitleCell& cell : TitleBlockCells(layout.fields, sheet, sheets)) {
            if (!cell.field || cell.text.empty())
                continue;
            // Only the first word is looked for, since pdftotext splits words on spaces and a long
            // field may wrap; a word matches when its centre falls inside the cell converted to
            // points.
            const QString first = QString::fromStdString(cell.text).split(' ').front();
            const auto& words = pages[static_cast<std::size_t>(sheet - 1)];
            const auto word = std::ranges::find_if(words, [&](const WordBox& w) {
                return w.text == first && Points(cell.rect).contains(w.box.center());
            });
            EXPECT_NE(word, words.end()) << "sheet " << sheet << ": «" << cell.text << "» not in its cell";
        }
    }
}

} // namespace
} // namespace qor
