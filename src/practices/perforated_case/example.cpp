/*
 * Supplies the sample perforated-case input and loads it into the document.
 */
#include "document/CQORDoc.h"
#include "practices/perforated_case/perforated_case.h"

namespace qor {

PerforatedCaseInput PerforatedCaseExample()
{
    // The values are in field order, L1 through K_З: case 250×300×300 mm, δ 2.5 mm, F_Ш 25000 mm²,
    // 40 W, holes 15000 mm², 20 °C, zone 200×250×150 mm, K_З 0.3.
    return {250, 300, 300, 2.5, 25000, 40, 15000, 20, 200, 250, 150, 0.3};
}

void LoadPerforatedCaseExample(CQORDoc& doc)
{
    doc.In<PerforatedCaseInput>() = PerforatedCaseExample();
}

} // namespace qor
