/*
 * Tests the ODT package that OdtOfNote builds from SampleNote, SampleLayout and SampleAssets, read
 * back with ReadZip. The checks cover the package layout and manifest, formula objects and
 * numbers, chart frame sizes, escaping, "where" lists and the title-block frame. Most checks look
 * for exact XML fragments, so any change in the writer's attributes or spacing breaks them.
 */
#include "note/odt_writer.h"

#include "sample_note.h"
#include "zip_reader.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

std::vector<ZipEntry> SamplePackage()
{
    return ReadZip(OdtOfNote(SampleNote(), SampleLayout(), SampleAssets()));
}

// Each search resumes one past the last match, so overlapping matches count: "aa" occurs twice in
// "aaa".
std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Each part after the one before it.
void ExpectInOrder(const std::string& text, const std::vector<std::string>& parts)
{
    // Each search starts at the end of the previous match, so the parts must appear in order
    // without overlapping.
    std::size_t at = 0;
    for (const std::string& part : parts) {
        const std::size_t found = text.find(part, at);
        ASSERT_NE(found, std::string::npos) << part << " after offset " << at;
        at = found + part.size();
    }
}

// The entry "mimetype" must come first and hold the media type. Every other entry except the
// manifest itself must be listed in the manifest.
TEST(OdtWriter, ThePackageStartsWithItsStoredTypeAndListsEveryFile)
{
    const std::vector<ZipEntry> entries = SamplePackage();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries[0].name, "mimetype");
    EXPECT_EQ(entries[0].content, "application/vnd.oasis.opendocument.text");
    const std::string manifest = ZipContent(entries, "META-INF/manifest.xml");
    for (const ZipEntry& entry : entries) {
        if (entry.name != "mimetype" && entry.name != "META-INF/manifest.xml") {
            EXPECT_NE(manifest.find("manifest:full-path=\"" + entry.name + "\""), std::string::npos) << entry.name;
        }
    }
    // Two formula objects, for the two formulas that have MathML, and three pictures.
    const struct {
        const char* entry;
        const char* mediaType;
    } listed[] = {{"Object 1/", "application/vnd.oasis.opendocument.formula"},
                  {"Object 2/", "application/vnd.oasis.opendocument.formula"},
                  {"Pictures/1.png", "image/png"},
                  {"Pictures/2.png", "image/png"},
                  {"Pictures/3.png", "image/png"}};
    for (const auto& l : listed)
        EXPECT_NE(manifest.find(std::string("manifest:full-path=\"") + l.entry + "\" manifest:media-type=\"" +
                                l.mediaType + "\""),
                  std::string::npos)
            << l.entry;
}

TEST(OdtWriter, EveryFormulaWithMathMlIsAnObjectAndTheNumbersFollowInOrder)
{
    const std::vector<ZipEntry> entries = SamplePackage();
    const std::string content = ZipContent(entries, "content.xml");
    const std::size_t formulas = NoteFormulas(SampleNote()).size();
    EXPECT_EQ(Count(content, "<draw:object "), formulas - 1); // "plain.bmp" has no MathML
    EXPECT_EQ(Count(content, "<draw:image xlink:href=\"Pictures/"), 3u); // it, the chart and the figure
    for (const char* object : {"Object 1/content.xml", "Object 2/content.xml"})
        // LibreOffice reads the children of <math> only within one <mrow>.
        EXPECT_NE(ZipContent(entries, object)
                      .find("<math xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"block\"><mrow><msub>"),
                  std::string::npos)
            << object;
    // Object 1 comes before its number (1). Then plain.bmp is drawn as Pictures/1.png before (2),
    // and object 2 carries the second section's trailing text before (3).
    ExpectInOrder(content, {"<draw:object xlink:href=\"./Object 1\"", "<text:tab/>(1)</text:p>",
                            "Pictures/1.png", "<text:tab/>(2)</text:p>", "<draw:object xlink:href=\"./Object 2\"",
                            " = 35 °C<text:tab/>(3)</text:p>"});
}

// A chart ends its section as wide as the text, or lower where it would not fit on a sheet.
TEST(OdtWriter, AChartEndsItsSectionInItsProportionsWithItsCaption)
{
    // A 1000 × 600 chart at the 165 mm text width is 165 × 600 / 1000 = 99 mm high. A 500 × 1000
    // chart would be 330 mm high at that width, so it is capped at 180 mm high and 180 × 500 /
    // 1000 = 90 mm wide.
    const struct {
        PictureSize size;
        const char* frame;
    } cases[] = {
        {{1000, 600}, "svg:width=\"165.00mm\" svg:height=\"99.00mm\""},
        {{500, 1000}, "svg:width=\"90.00mm\" svg:height=\"180.00mm\""},
    };
    for (const auto& c : cases) {
        ExplanatoryNote note = SampleNote();
        // The chart is the last block of SampleNote's first section.
        note.sections.front().blocks.back().chart.size = c.size;
        const std::string content = ZipContent(ReadZip(OdtOfNote(note, SampleLayout(), SampleAssets())), "content.xml");
        // The chart follows formula (2), and its caption comes before the next section's heading.
        ExpectInOrder(content, {"<text:tab/>(2)</text:p>", "<text:p text:style-name=\"Chart\"><draw:frame",
                                c.frame, "<draw:image xlink:href=\"Pictures/2.png\"",
                                "<text:p text:style-name=\"Caption\">Рисунок — t_к от &lt;P&gt;</text:p>",
                                "2 Охлаждение</text:h>"});
    }
}

TEST(OdtWriter, TheNotesTextsAreEscaped)
{
    const std::vector<ZipEntry> entries = SamplePackage();
    // Covers a heading, a paragraph, title-block fields in styles.xml and the title in meta.xml;
    // each of <, >, & and " must be escaped.
    const struct {
        const char* entry;
        const char* escaped;
    } cases[] = {
        {"content.xml", "1 Расчет &lt;радиатора&gt; &amp; &quot;ребер&quot;</text:h>"},
        {"content.xml", ">Текст с &lt;&amp;&gt;&quot; знаками</text:p>"},
        {"styles.xml", ">Тепловой расчет &lt;блока&gt;</text:p>"},
        {"styles.xml", ">Иванов &amp; Ко</text:p>"},
        {"styles.xml", ">&quot;Завод&quot;</text:p>"},
        {"meta.xml", "<dc:title>Тепловой расчет &lt;блока&gt;</dc:title>"},
    };
    for (const auto& c : cases)
        EXPECT_NE(ZipContent(entries, c.entry).find(c.escaped), std::string::npos) << c.entry << ": " << c.escaped;
}

TEST(OdtWriter, WhereListsTheTermsOneALineTheLastEndingTheSentence)
{
    const std::string content = ZipContent(SamplePackage(), "content.xml");
    const std::string sub = "<text:span text:style-name=\"Subscript\">";
    // Each term reads "symbol — meaning, value unit", with terms separated by a semicolon and a
    // line break and the last ending in a full stop. K_З′ has an empty value and unit, so only its
    // meaning is written.
    ExpectInOrder(content, {"<text:p text:style-name=\"Where\">где<text:tab/>t" + sub +
                                "с</text:span> — температура среды, 20 °C;<text:line-break/>Δt" + sub +
                                "к</text:span> — перегрев корпуса, 15 °C.</text:p>",
                            "<text:p text:style-name=\"Where\">где<text:tab/>K" + sub +
                                "З</text:span>′ — коэффициент заполнения.</text:p>"});
    EXPECT_EQ(Count(content, "text:style-name=\"Where\""), 2u); // the third formula explains nothing
}

TEST(OdtWriter, TheFrameHasForm2FirstAndForm2aAfter)
{
    const std::vector<ZipEntry> entries = SamplePackage();
    const std::string styles = ZipContent(entries, "styles.xml");
    // The First master page holds table Form2 with the document code, the page number and the page
    // count. The Standard master page holds Form2a with the code and the page number.
    ExpectInOrder(styles, {"<style:master-page style:name=\"First\"", "table:name=\"Form2\"",
                           ">АБВГ.123456.001 ПЗ</text:p>", "<text:page-number", "<text:page-count",
                           "<style:master-page style:name=\"Standard\"", "table:name=\"Form2a\"",
                           ">АБВГ.123456.001 ПЗ</text:p>", "<text:page-number"});
    // The content must select the First master page.
    EXPECT_NE(ZipContent(entries, "content.xml").find("style:master-page-name=\"First\""), std::string::npos);
    for (const char* form : {"Form2", "Form2a"})
        EXPECT_NE(styles.find(std::string("style:name=\"") + form +
                              "\" style:family=\"table\"><style:table-properties style:width=\"183.80mm\""),
                  std::string::npos)
            << form;

    // With the frame off, no Form2 table is written, and the text keeps margins of 30 mm left and
    // 15 mm right.
    NoteLayout plain = SampleLayout();
    plain.frame = false;
    const std::string plainStyles = ZipContent(ReadZip(OdtOfNote(SampleNote(), plain, SampleAssets())), "styles.xml");
    EXPECT_EQ(plainStyles.find("Form2"), std::string::npos);
    EXPECT_NE(plainStyles.find("fo:margin-left=\"30mm\" fo:margin-right=\"15mm\""), std::string::npos);
}

} // namespace
} // namespace qor
