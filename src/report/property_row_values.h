#pragma once
// The numbers of one property row, in black, under the table heading picture whose columns
// stand above them (FP_VOZDUX.bmp, FP_VODA.bmp).
#include "reference/property_tables.h"
#include "report/report_surface.h"

namespace qor {

// t and c_p as whole numbers; β has a column only where the heading has one (water).
void DrawPropertyRowValues(ReportCursor& cursor, const PropertyRow& row, int y, bool betaColumn);

} // namespace qor
