/*
 * Writes one property row's numbers at fixed x positions that match the heading picture's columns.
 */
#include "report/property_row_values.h"

#include "report/colour.h"
#include "report/number_format.h"

namespace qor {

void DrawPropertyRowValues(ReportCursor& cursor, const PropertyRow& row, int y, bool betaColumn)
{
    ReportSurface& surface = cursor.surface;
    surface.SetTextColour(kBlack);
    surface.TextOut(20, y, FormatWhole(row.t));
    surface.TextOut(70, y, FormatNumber("%f", row.rho));
    surface.TextOut(170, y, FormatWhole(row.cp));
    surface.TextOut(250, y, FormatNumber("%f", row.lambda));
    surface.TextOut(340, y, FormatNumber("%E", row.nu));
    // Without a β column, Pr moves left into the slot at 460 that β takes for water.
    if (betaColumn) {
        surface.TextOut(460, y, FormatNumber("%E", row.beta));
        surface.TextOut(575, y, FormatNumber("%f", row.Pr));
    } else {
        surface.TextOut(460, y, FormatNumber("%f", row.Pr));
    }
}

} // namespace qor
