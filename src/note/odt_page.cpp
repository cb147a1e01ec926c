/*
 * Builds the styles.xml part of the ODF text as one string: the default paragraph style, the named
 * paragraph and text styles the content uses, graphic styles, the heading outline, and a page
 * layout with two master pages. NoteLayout drives all of it. With the frame on, the page margins
 * stop at the frame and every body style gets a 10 mm inset on both sides, so the text keeps its
 * width while the footer table spans the frame. OdtStyles joins the pieces in the order the part
 * expects.
 */
#include "note/odt_page.h"

#include "note/odt_namespaces.h"
#include "note/odt_title_block.h"

#include <cstdio>

namespace qor {
namespace {

constexpr double kParagraphIndentMm = 12.5;
constexpr double kWhereHangMm = 10; // «где» stands out by this much before its terms

// Writes one paragraph-family style. The parent attribute and the text-properties element appear
// only when non-empty, and paragraph-properties is always written, so ("Comment", "Body", "")
// gives a style that takes everything from Body.
std::string ParagraphStyle(const std::string& name, const std::string& parent,
                           const std::string& paragraph, const std::string& text = "")
{
    std::string xml = "<style:style style:name=\"" + name + "\" style:family=\"paragraph\"";
    if (!parent.empty())
        xml += " style:parent-style-name=\"" + parent + "\"";
    xml += "><style:paragraph-properties " + paragraph + "/>";
    if (!text.empty())
        xml += "<style:text-properties " + text + "/>";
    return xml + "</style:style>";
}

// Left and right margins as attributes, each formatted through Mm, so Sides(10, 10) writes both
// margins as 10.00mm.
std::string Sides(double left, double right)
{
    return "fo:margin-left=\"" + Mm(left) + "\" fo:margin-right=\"" + Mm(right) + "\"";
}

// %g drops trailing zeros, so 14 becomes "14pt" and 12.5 would become "12.5pt".
std::string FontSize(double pt)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%gpt", pt);
    return std::string("fo:font-size=\"") + buffer + "\"";
}

// Line spacing is the only part that depends on the layout: 150% with oneAndHalfSpacing, otherwise
// 100%. Orphans and widows of 2 keep at least two lines of a paragraph on each side of a page
// break. Styles without a size of their own inherit 14 pt from here.
std::string DefaultStyle(const NoteLayout& layout)
{
    return std::string("<style:default-style style:family=\"paragraph\"><style:paragraph-properties fo:line-height=\"") +
           (layout.oneAndHalfSpacing ? "150%" : "100%") +
           "\" fo:orphans=\"2\" fo:widows=\"2\"/><style:text-properties style:font-name=\"Liberation Serif\" " +
           FontSize(14) + " fo:language=\"ru\" fo:country=\"RU\"/></style:default-style>";
}

// Every body style carries the inset on both sides, so with the frame the text stands 10 mm in
// from the page margins. TableText, Footer and the Title styles have no parent and set single
// spacing and zero margins, so they stay flush and single-spaced in table cells even under
// one-and-a-half spacing.
std::string BodyStyles(const NoteLayout& layout)
{
    const double inset = OdtTextInsetMm(layout);
    const std::string sides = Sides(inset, inset);
    const std::string single = "fo:line-height=\"100%\" fo:margin-top=\"0mm\" fo:margin-bottom=\"0mm\" " + Sides(0, 0);
    // Body adds a 12.5 mm first-line indent and justified text to the inset. Step, Warning and
    // Comment inherit this and change only weight, slant or spacing.
    const std::string indented = sides + " fo:text-indent=\"" + Mm(kParagraphIndentMm) + "\" fo:text-align=\"justify\"";
    // The Formula paragraph has a centre tab stop at half the text width (82.50mm) and a right
    // stop at the full width (165.00mm). Where sets its left margin to inset + 10 with a −10
    // first-line indent, so with the frame its first line starts at 10 mm and wrapped lines at 20
    // mm.
    return ParagraphStyle("Standard", "", sides) +
           ParagraphStyle("Heading_20_1", "Standard",
                          sides + " fo:text-indent=\"" + Mm(kParagraphIndentMm) +
                              "\" fo:margin-top=\"6mm\" fo:margin-bottom=\"3mm\" fo:keep-with-next=\"always\"",
                          "fo:font-weight=\"bold\"") +
           ParagraphStyle("Body", "Standard", indented) +
           ParagraphStyle("Step", "Body", "fo:keep-with-next=\"always\" fo:margin-top=\"2mm\"", "fo:font-weight=\"bold\"") +
           ParagraphStyle("Warning", "Body", "", "fo:font-style=\"italic\"") +
           ParagraphStyle("Comment", "Body", "") +
           "<style:style style:name=\"Formula\" style:family=\"paragraph\" style:parent-style-name=\"Standard\">"
           "<style:paragraph-properties fo:margin-top=\"1mm\" fo:margin-bottom=\"1mm\" fo:text-align=\"start\">"
           "<style:tab-stops><style:tab-stop style:position=\"" + Mm(kOdtTextWidthMm / 2) +
           "\" style:type=\"center\"/><style:tab-stop style:position=\"" + Mm(kOdtTextWidthMm) +
           "\" style:type=\"right\"/></style:tab-stops></style:paragraph-properties></style:style>" +
           ParagraphStyle("Where", "Standard",
                          Sides(inset + kWhereHangMm, inset) + " fo:text-indent=\"" + Mm(-kWhereHangMm) +
                              "\" fo:text-align=\"start\"") +
           ParagraphStyle("Figure", "Standard", "fo:text-align=\"center\" fo:margin-top=\"2mm\" fo:margin-bottom=\"2mm\"") +
           ParagraphStyle("Chart", "Figure", "fo:margin-bottom=\"0mm\" fo:keep-with-next=\"always\"") +
           ParagraphStyle("Caption", "Standard", "fo:text-align=\"center\" fo:margin-bottom=\"2mm\"") +
           ParagraphStyle("TableText", "", single + " fo:text-align=\"start\"", FontSize(12)) +
           ParagraphStyle("TableHeading", "TableText", "fo:text-align=\"center\"", "fo:font-weight=\"bold\"") +
           ParagraphStyle("Footer", "", single + " fo:text-align=\"center\"", FontSize(12)) +
           ParagraphStyle("TitleLabel", "", single + " fo:text-align=\"center\"", FontSize(7)) +
           ParagraphStyle("TitleField", "TitleLabel", "", FontSize(10)) +
           ParagraphStyle("TitleName", "TitleLabel", "", FontSize(12)) +
           ParagraphStyle("TitleDesignation", "TitleLabel", "", FontSize(14));
}

// Headings stand at the paragraph indent: the outline's list level decides where they start.
std::string OutlineStyle(const NoteLayout& layout)
{
    // Level 1 has an empty number format and nothing after the label, so headings carry no visible
    // number. The label alignment places them at the text inset with the 12.5 mm indent, matching
    // Heading_20_1's own margins.
    return "<text:outline-style style:name=\"Outline\"><text:outline-level-style text:level=\"1\" style:num-format=\"\">"
           "<style:list-level-properties text:list-level-position-and-space-mode=\"label-alignment\">"
           "<style:list-level-label-alignment text:label-followed-by=\"nothing\" fo:text-indent=\"" +
           Mm(kParagraphIndentMm) + "\" fo:margin-left=\"" + Mm(OdtTextInsetMm(layout)) +
           "\"/></style:list-level-properties></text:outline-level-style></text:outline-style>";
}

// "sub 58%" lowers the text and shrinks it to 58% of its height. The graphic styles Formula and
// Figure share names with paragraph styles, and ODF keeps them apart by family. Formula frames sit
// centred on the text line with no side margins, and Figure frames align their top to the
// baseline.
std::string OtherStyles()
{
    return "<style:style style:name=\"Subscript\" style:family=\"text\"><style:text-properties "
           "style:text-position=\"sub 58%\"/></style:style>"
           "<style:style style:name=\"Formula\" style:family=\"graphic\"><style:graphic-properties "
           "style:vertical-pos=\"middle\" style:vertical-rel=\"text\" fo:margin-left=\"0mm\" fo:margin-right=\"0mm\"/></style:style>"
           "<style:style style:name=\"Figure\" style:family=\"graphic\"><style:graphic-properties "
           "style:vertical-pos=\"top\" style:vertical-rel=\"baseline\"/></style:style>";
}

// The page's margins: to the text without the frame, to the frame with it.
std::string PageLayout(const NoteLayout& layout, const std::string& name, double footerMarginMm)
{
    // The page is always A4 portrait. With the frame, the 5 mm margin plus 15 mm top padding give
    // the text the same 20 mm as the unframed top margin. Likewise 20 + 10 inset on the left and 5
    // + 10 on the right leave the same 165 mm width as 30 and 15 without the frame. Zero side
    // padding lets the footer table reach the border.
    std::string page = "fo:page-width=\"210mm\" fo:page-height=\"297mm\" style:print-orientation=\"portrait\" ";
    if (layout.frame)
        page += "fo:margin-left=\"20mm\" fo:margin-right=\"5mm\" fo:margin-top=\"5mm\" fo:margin-bottom=\"5mm\" "
                "fo:border=\"" + Mm(kOdtFrameLineMm) + " solid #000000\" fo:padding-top=\"15mm\" fo:padding-left=\"0mm\" "
                "fo:padding-right=\"0mm\" fo:padding-bottom=\"0mm\"";
    else
        page += "fo:margin-left=\"30mm\" fo:margin-right=\"15mm\" fo:margin-top=\"20mm\" fo:margin-bottom=\"10mm\"";
    return "<style:page-layout style:name=\"" + name + "\"><style:page-layout-properties " + page +
           "/><style:footer-style><style:header-footer-properties fo:min-height=\"0mm\" fo:margin-top=\"" +
           Mm(footerMarginMm) + "\"/></style:footer-style></style:page-layout>";
}

// next-style-name is written only when given. Without it, a page is followed by pages of the same
// master.
std::string MasterPage(const std::string& name, const std::string& next, const std::string& pageLayout,
                       const std::string& footer)
{
    std::string xml = "<style:master-page style:name=\"" + name + "\" style:page-layout-name=\"" + pageLayout + "\"";
    if (!next.empty())
        xml += " style:next-style-name=\"" + next + "\"";
    return xml + "><style:footer>" + footer + "</style:footer></style:master-page>";
}

std::string AutomaticAndMasterStyles(const NoteLayout& layout)
{
    // Both master pages share this one layout. The footer stands 3 mm below the text with the
    // frame and 5 mm without it.
    std::string automatic = PageLayout(layout, "Page", layout.frame ? 3 : 5);
    // Without the frame, both footers are the same centred page number.
    std::string firstFooter = std::string("<text:p text:style-name=\"Footer\">") + kOdtPageNumber + "</text:p>";
    std::string footer = firstFooter;
    // With the frame, first pages take form 2 as their footer and later pages form 2a. Their cell
    // styles go into the automatic styles alongside the page layout.
    if (layout.frame) {
        const FormTable first = TitleBlockForm2(layout.fields);
        const FormTable next = TitleBlockForm2a(layout.fields);
        // Neighbouring cells each draw their half of the line between them.
        automatic += OdtCellStyle("TitleCell", Mm(kOdtFrameLineMm / 2), "0.2mm") + FormTableStyles(first) +
                     FormTableStyles(next);
        firstFooter = FormTableXml(first);
        footer = FormTableXml(next);
    }
    // First names Standard as its next style, and Standard has none, so every page after a First
    // page uses the Standard footer.
    return "<office:automatic-styles>" + automatic + "</office:automatic-styles><office:master-styles>" +
           MasterPage("First", "Standard", "Page", firstFooter) + MasterPage("Standard", "", "Page", footer) +
           "</office:master-styles>";
}

} // namespace

// 10 mm with the frame, 0 without. The body styles, Where and the outline all add this to their
// margins.
double OdtTextInsetMm(const NoteLayout& layout)
{
    return layout.frame ? 10 : 0;
}

// `border` is a width such as "0.30mm" to which solid black is appended. `padding` is written as
// given, and content is centred vertically.
std::string OdtCellStyle(const std::string& name, const std::string& border, const std::string& padding)
{
    return "<style:style style:name=\"" + name +
           "\" style:family=\"table-cell\"><style:table-cell-properties fo:border=\"" + border +
           " solid #000000\" fo:padding=\"" + padding + "\" style:vertical-align=\"middle\"/></style:style>";
}

// Always two decimals: 12.5 gives "12.50mm" and −10 gives "-10.00mm".
std::string Mm(double mm)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2fmm", mm);
    return buffer;
}

// Parts come in this order: the font declaration that the default style names, the common styles
// (default, body, other, outline), then the automatic styles and the master pages.
std::string OdtStyles(const NoteLayout& layout)
{
    return std::string(kXmlDeclaration) + "<office:document-styles" + kOdfNamespaces +
           "><office:font-face-decls><style:font-face style:name=\"Liberation Serif\" "
           "svg:font-family=\"&apos;Liberation Serif&apos;\" style:font-family-generic=\"roman\" "
           "style:font-pitch=\"variable\"/></office:font-face-decls><office:styles>" +
           DefaultStyle(layout) + BodyStyles(layout) + OtherStyles() + OutlineStyle(layout) + "</office:styles>" +
           AutomaticAndMasterStyles(layout) + "</office:document-styles>";
}

} // namespace qor
