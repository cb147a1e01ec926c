/*
 * Writes the note as ODF content.xml while collecting the package files it links to.
 * ContentBuilder builds automatic styles, body markup and files side by side. OdtContentOf feeds
 * it every section in order and then the key results, and Finish wraps everything into one
 * office:document-content. A formula with MathML becomes an embedded formula object ("Object N/"
 * with its content.xml); other formulas, figures and charts become PNG files under "Pictures/".
 * The counters give unique object, picture, frame and table names within one note.
 */
#include "note/odt_content.h"

#include "note/mathml_source.h"
#include "note/odt_namespaces.h"
#include "note/odt_page.h"
#include "note/odt_symbol.h"
#include "note/xml_text.h"

#include <algorithm>

namespace qor {
namespace {

constexpr const char* kMathNamespace = "http://www.w3.org/1998/Math/MathML";
// Converts page units at 96 per inch into millimetres: 96 units are 25.4 mm, so one unit is about
// 0.2646 mm.
constexpr double kMmPerPageUnit = 25.4 / 96;
// What an "=" takes in a formula picture with the relation's spaces around it (ex 8 units): the
// object without it is that much narrower, or the editor stretches it to its frame.
constexpr double kEqualsWidth = 24;

std::string Paragraph(const char* style, const std::string& content)
{
    return std::string("<text:p text:style-name=\"") + style + "\">" + content + "</text:p>";
}

// The MathML file's element with its namespace declared, as a formula object's content. Its
// children go into one <mrow>: LibreOffice reads a <math> of several children as an error.
std::string FormulaDocument(const std::string& math)
{
    std::string element = math;
    // tagEnd ends the opening <math …> tag and close starts its end tag. Because close points at a
    // '<' after tagEnd, the search for the first child always succeeds.
    const std::size_t tagEnd = element.find('>');
    const std::size_t close = element.rfind("</math>");
    if (tagEnd != std::string::npos && close != std::string::npos && close > tagEnd) {
        const std::size_t first = element.find('<', tagEnd);
        // Children are wrapped unless the first one is already an <mrow> or <semantics>.
        // "<math><mi>a</mi><mo>+</mo></math>" becomes
        // "<math><mrow><mi>a</mi><mo>+</mo></mrow></math>". The end tag is inserted first so that
        // tagEnd still points at the same place.
        if (element.compare(first, 5, "<mrow") != 0 && element.compare(first, 10, "<semantics") != 0) {
            element.insert(close, "</mrow>");
            element.insert(tagEnd + 1, "<mrow>");
        }
    }
    // Only the opening tag is searched for xmlns. Inserting at position 5 puts the declaration
    // right after "<math".
    if (element.substr(0, tagEnd).find("xmlns") == std::string::npos)
        element.insert(5, std::string(" xmlns=\"") + kMathNamespace + "\"");
    return kXmlDeclaration + element + "\n";
}

// "t_с — температура среды, 20 °C" and the ";" or "." that ends it.
std::string TermXml(const NoteTerm& term, bool last)
{
    std::string xml = OdtSymbol(term.symbol) + " — " + XmlEscaped(term.meaning);
    // The quantity is the value followed by its unit, or the unit alone when there is no value.
    // When both are empty the comma part is dropped. Value "20" with unit "°C" gives ", 20 °C".
    const std::string quantity = term.value.empty() ? term.unit : term.value + (term.unit.empty() ? "" : " " + term.unit);
    if (!quantity.empty())
        xml += ", " + XmlEscaped(quantity);
    return xml + (last ? "." : ";");
}

std::string WhereXml(const std::vector<NoteTerm>& where)
{
    // All terms share one "Where" paragraph, separated by line breaks, after the word and a tab.
    std::string xml = "где<text:tab/>";
    for (std::size_t i = 0; i < where.size(); ++i) {
        if (i > 0)
            xml += "<text:line-break/>";
        xml += TermXml(where[i], i + 1 == where.size());
    }
    return Paragraph("Where", xml);
}

class ContentBuilder {
public:
    ContentBuilder(const NoteLayout& layout, const NoteAssets& assets)
        : layout_(layout), assets_(assets), styles_(OdtCellStyle("NoteCell", "0.5pt", "1mm"))
    {
    }

    void Section(std::size_t index, const NoteSection& section)
    {
        // Sections are numbered from 1 by their position in the note.
        Heading(std::to_string(index + 1) + " " + section.title);
        for (const NoteBlock& block : section.blocks)
            Block(block);
    }

    void KeyResults(const NoteTable& table)
    {
        // A key-results table with neither header nor rows gets no heading either.
        if (table.header.empty() && table.rows.empty())
            return;
        Heading("Основные результаты расчета");
        Table(table);
    }

    // Callable only on an rvalue, so the collected files are moved out once at the end.
    OdtContent Finish() &&
    {
        return {std::string(kXmlDeclaration) + "<office:document-content" + kOdfNamespaces +
                    "><office:automatic-styles>" + styles_ + "</office:automatic-styles><office:body><office:text>" +
                    body_ + "</office:text></office:body></office:document-content>",
                std::move(files_)};
    }

private:
    // The first heading opens the first page, which has a master page of its own.
    void Heading(const std::string& text)
    {
        const char* style = "Heading_20_1";
        // body_ is empty only before the first heading, so the FirstHeading style is defined
        // exactly once.
        if (body_.empty()) {
            styles_ += "<style:style style:name=\"FirstHeading\" style:family=\"paragraph\" "
                       "style:parent-style-name=\"Heading_20_1\" style:master-page-name=\"First\"/>";
            style = "FirstHeading";
        }
        body_ += std::string("<text:h text:style-name=\"") + style + "\" text:outline-level=\"1\">" +
                 XmlEscaped(text) + "</text:h>";
    }

    void Block(const NoteBlock& block)
    {
        switch (block.kind) {
        // Headings inside a section become "Step" paragraphs, not outline headings.
        case NoteBlock::Kind::Heading: body_ += Paragraph("Step", XmlEscaped(block.text)); break;
        case NoteBlock::Kind::Paragraph: body_ += Paragraph("Body", XmlEscaped(block.text)); break;
        case NoteBlock::Kind::Warning: body_ += Paragraph("Warning", XmlEscaped(block.text)); break;
        case NoteBlock::Kind::Comment: body_ += Paragraph("Comment", XmlEscaped(block.text)); break;
        case NoteBlock::Kind::Formula: Formula(block.formula); break;
        case NoteBlock::Kind::Figure: Figure(block.figure); break;
        case NoteBlock::Kind::Table: Table(block.table); break;
        case NoteBlock::Kind::Chart: Chart(block); break;
        }
    }

    void Formula(const NoteFormula& formula)
    {
        // The "=" before the value goes into the text, so the object holds a whole formula.
        const std::optional<std::string> cut = WithoutTrailingEquals(assets_.MathMl(formula.picture));
        // When MathML without its trailing "=" comes back, the text continues with " = " and the
        // trailing value. Otherwise the trailing text follows the frame as it is. The paragraph is
        // a tab, the frame, that text, a tab and the formula's number.
        const std::string trailing = cut && !formula.trailing.empty() ? " = " + formula.trailing : formula.trailing;
        body_ += Paragraph("Formula", "<text:tab/>" + FormulaFrame(formula, cut) + XmlEscaped(trailing) +
                                          "<text:tab/>" + XmlEscaped(formula.number));
        if (!formula.where.empty())
            body_ += WhereXml(formula.where);
    }

    std::string FormulaFrame(const NoteFormula& formula, const std::optional<std::string>& withoutEquals)
    {
        // The frame loses the width of the "=" only when it was cut. A 200-unit picture gives (200
        // − 24) × 0.2646 × 1.15 ≈ 53.6 mm.
        const double width = formula.size.width - (withoutEquals ? kEqualsWidth : 0);
        const double widthMm = width * kMmPerPageUnit * kOdtFormulaScale;
        const double heightMm = formula.size.height * kMmPerPageUnit * kOdtFormulaScale;
        const std::string math = withoutEquals.value_or(assets_.MathMl(formula.picture));
        // Without MathML the formula is shown as its drawn picture. When that picture is empty
        // too, the frame is left out.
        if (math.empty())
            return ImageFrame("Formula", assets_.FormulaImage(formula.picture), widthMm, heightMm);
        // Each object adds a folder entry and its content.xml. The body links to the folder as
        // "./Object N".
        const std::string object = "Object " + std::to_string(++objects_);
        files_.push_back({object + "/", "application/vnd.oasis.opendocument.formula", ""});
        files_.push_back({object + "/content.xml", "text/xml", FormulaDocument(math)});
        return Frame("Formula", "as-char", widthMm, heightMm) + "<draw:object xlink:href=\"./" + object +
               "\" xlink:type=\"simple\" xlink:show=\"embed\" xlink:actuate=\"onLoad\"/></draw:frame>";
    }

    void Figure(const NoteFigure& figure)
    {
        const NoteImage image = assets_.FigureImage(figure);
        body_ += Paragraph("Figure", ImageFrame("Figure", image, image.widthMm, image.heightMm));
    }

    // As wide as the text, its caption under it.
    void Chart(const NoteBlock& block)
    {
        // The chart takes the text's width on paper, with its height following from ChartSizeMm.
        const SizeMm size = ChartSizeMm(block.chart.size, kOdtTextWidthMm);
        body_ += Paragraph("Chart", ImageFrame("Figure", assets_.ChartImage(block.chart), size.width, size.height));
        body_ += Paragraph("Caption", XmlEscaped(block.text));
    }

    // A picture in the package, in a frame set in the line; nothing where there is no picture.
    std::string ImageFrame(const char* style, const NoteImage& image, double widthMm, double heightMm)
    {
        // An empty picture adds no file and no frame, and leaves the picture counter unchanged.
        if (image.png.empty())
            return "";
        const std::string path = "Pictures/" + std::to_string(++pictures_) + ".png";
        files_.push_back({path, "image/png", image.png});
        return Frame(style, "as-char", widthMm, heightMm) + "<draw:image xlink:href=\"" + path +
               "\" xlink:type=\"simple\" xlink:show=\"embed\" xlink:actuate=\"onLoad\"/></draw:frame>";
    }

    std::string Frame(const char* style, const char* anchor, double widthMm, double heightMm)
    {
        // frames_ is shared by every style, so names such as "Figure 3" stay unique across
        // formulas, figures and charts.
        return std::string("<draw:frame draw:style-name=\"") + style + "\" draw:name=\"" + style + " " +
               std::to_string(++frames_) + "\" text:anchor-type=\"" + anchor + "\" svg:width=\"" + Mm(widthMm) +
               "\" svg:height=\"" + Mm(heightMm) + "\" draw:z-index=\"0\">";
    }

    void Table(const NoteTable& table)
    {
        // The counter rises before the empty check, so a table without columns still uses up its
        // number.
        const std::string name = "Table" + std::to_string(++tables_);
        const std::vector<double> widths = ColumnWidths(table);
        if (widths.empty())
            return;
        // Each table gets its own table style at the text width, indented by the layout's inset,
        // plus one column style per column named "TableN.C1", "TableN.C2" and so on.
        styles_ += "<style:style style:name=\"" + name + "\" style:family=\"table\"><style:table-properties style:width=\"" +
                   Mm(kOdtTextWidthMm) + "\" table:align=\"left\" fo:margin-left=\"" + Mm(OdtTextInsetMm(layout_)) +
                   "\" fo:margin-top=\"2mm\" fo:margin-bottom=\"2mm\"/></style:style>";
        body_ += "<table:table table:name=\"" + name + "\" table:style-name=\"" + name + "\">";
        for (std::size_t c = 0; c < widths.size(); ++c) {
            const std::string column = name + ".C" + std::to_string(c + 1);
            styles_ += "<style:style style:name=\"" + column +
                       "\" style:family=\"table-column\"><style:table-column-properties style:column-width=\"" +
                       Mm(widths[c]) + "\"/></style:style>";
            body_ += "<table:table-column table:style-name=\"" + column + "\"/>";
        }
        // Every row, the header included, has exactly as many cells as there are columns: missing
        // cells become empty paragraphs and extra cells are dropped.
        body_ += "<table:table-header-rows>" + Row(table.header, widths.size(), "TableHeading") +
                 "</table:table-header-rows>";
        for (const std::vector<std::string>& row : table.rows)
            body_ += Row(row, widths.size(), "TableText");
        body_ += "</table:table>";
    }

    static std::vector<double> ColumnWidths(const NoteTable& table)
    {
        std::vector<double> widths;
        for (double share : ColumnShares(table))
            widths.push_back(kOdtTextWidthMm * share);
        return widths;
    }

    static std::string Row(const std::vector<std::string>& cells, std::size_t columns, const char* style)
    {
        std::string xml = "<table:table-row>";
        for (std::size_t c = 0; c < columns; ++c)
            xml += "<table:table-cell table:style-name=\"NoteCell\" office:value-type=\"string\">" +
                   Paragraph(style, c < cells.size() ? OdtSymbol(cells[c]) : "") + "</table:table-cell>";
        return xml + "</table:table-row>";
    }

    const NoteLayout& layout_;
    const NoteAssets& assets_;
    std::string styles_;
    std::string body_;
    std::vector<PackageFile> files_;
    // Counters for package and frame names, numbering from 1 within one note.
    int objects_ = 0;
    int pictures_ = 0;
    int frames_ = 0;
    int tables_ = 0;
};

} // namespace

OdtContent OdtContentOf(const ExplanatoryNote& note, const NoteLayout& layout, const NoteAssets& assets)
{
    ContentBuilder builder(layout, assets);
    for (std::size_t i = 0; i < note.sections.size(); ++i)
        builder.Section(i, note.sections[i]);
    builder.KeyResults(note.keyResults);
    return std::move(builder).Finish();
}

} // namespace qor
