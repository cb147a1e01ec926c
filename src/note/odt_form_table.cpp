/*
 * Writes a fixed grid of cells as an ODF table. FormTableStyles gives the table, each column and
 * each row an automatic style named from form.name, and FormTableXml refers to those same names,
 * so both must be given the same FormTable. The markup walks every row of rowsMm and every column
 * of columnsMm. Each position becomes the cell that starts there, a covered cell inside another
 * cell's span, or an empty label cell.
 */
#include "note/odt_form_table.h"

#include "note/odt_page.h"

#include <numeric>

namespace qor {
namespace {

std::string ColumnStyle(const FormTable& form, std::size_t column)
{
    return form.name + ".C" + std::to_string(column + 1);
}

std::string RowStyle(const FormTable& form, std::size_t row)
{
    return form.name + ".R" + std::to_string(row + 1);
}

// Linear search; when two cells start at the same position, the first in the list is used.
const FormCell* CellAt(const FormTable& form, int row, int column)
{
    for (const FormCell& cell : form.cells)
        if (cell.row == row && cell.column == column)
            return &cell;
    return nullptr;
}

// A cell also covers its own starting position, so this is asked only after CellAt finds nothing
// there.
bool Covered(const FormTable& form, int row, int column)
{
    for (const FormCell& cell : form.cells)
        if (row >= cell.row && row < cell.row + cell.rows && column >= cell.column &&
            column < cell.column + cell.columns)
            return true;
    return false;
}

std::string CellXml(const FormCell& cell)
{
    std::string xml = "<table:table-cell table:style-name=\"TitleCell\" office:value-type=\"string\"";
    // Span attributes are written only for spans above 1. The content is inserted as it stands,
    // since it is already markup.
    if (cell.rows > 1)
        xml += " table:number-rows-spanned=\"" + std::to_string(cell.rows) + "\"";
    if (cell.columns > 1)
        xml += " table:number-columns-spanned=\"" + std::to_string(cell.columns) + "\"";
    return xml + "><text:p text:style-name=\"" + cell.paragraphStyle + "\">" + cell.content +
           "</text:p></table:table-cell>";
}

std::string EmptyCellXml()
{
    return "<table:table-cell table:style-name=\"TitleCell\" office:value-type=\"string\">"
           "<text:p text:style-name=\"TitleLabel\"/></table:table-cell>";
}

} // namespace

std::string FormTableStyles(const FormTable& form)
{
    // The table is as wide as its columns together: columns of 20, 110 and 55 mm give 185 mm.
    const double width = std::accumulate(form.columnsMm.begin(), form.columnsMm.end(), 0.0);
    std::string xml = "<style:style style:name=\"" + form.name +
                      "\" style:family=\"table\"><style:table-properties style:width=\"" +
                      Mm(width) + "\" table:align=\"left\" fo:margin-left=\"0mm\"/></style:style>";
    for (std::size_t c = 0; c < form.columnsMm.size(); ++c)
        xml += "<style:style style:name=\"" + ColumnStyle(form, c) +
               "\" style:family=\"table-column\"><style:table-column-properties style:column-width=\"" +
               Mm(form.columnsMm[c]) + "\"/></style:style>";
    for (std::size_t r = 0; r < form.rowsMm.size(); ++r)
        xml += "<style:style style:name=\"" + RowStyle(form, r) +
               "\" style:family=\"table-row\"><style:table-row-properties style:row-height=\"" +
               Mm(form.rowsMm[r]) + "\"/></style:style>";
    return xml;
}

std::string FormTableXml(const FormTable& form)
{
    std::string xml = "<table:table table:name=\"" + form.name + "\" table:style-name=\"" + form.name + "\">";
    for (std::size_t c = 0; c < form.columnsMm.size(); ++c)
        xml += "<table:table-column table:style-name=\"" + ColumnStyle(form, c) + "\"/>";
    // Only rows listed in rowsMm are written, so a cell starting below them never appears.
    for (std::size_t r = 0; r < form.rowsMm.size(); ++r) {
        xml += "<table:table-row table:style-name=\"" + RowStyle(form, r) + "\">";
        for (std::size_t c = 0; c < form.columnsMm.size(); ++c) {
            const int row = static_cast<int>(r);
            const int column = static_cast<int>(c);
            if (const FormCell* cell = CellAt(form, row, column))
                xml += CellXml(*cell);
            else if (Covered(form, row, column))
                xml += "<table:covered-table-cell/>";
            else
                xml += EmptyCellXml();
        }
        xml += "</table:table-row>";
    }
    return xml + "</table:table>";
}

} // namespace qor
