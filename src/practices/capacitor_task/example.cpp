/*
 * Supplies a fixed series example, a 100 pF capacitor of group П and a 56 pF capacitor of group М,
 * and can write it over the document's input.
 */
#include "document/CQORDoc.h"
#include "practices/capacitor_task/capacitor_task.h"

namespace qor {

CapacitorTaskInput CapacitorTaskExample()
{
    CapacitorTaskInput in;
    in.C1 = 100;
    in.TKE1 = 33;
    in.group1 = kPositiveGroup;
    in.C2 = 56;
    in.TKE2 = 47;
    in.group2 = kNegativeGroup;
    in.Connection = kSeries;
    return in;
}

void LoadCapacitorTaskExample(CQORDoc& doc)
{
    doc.In<CapacitorTaskInput>() = CapacitorTaskExample();
}

} // namespace qor
