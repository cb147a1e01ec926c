/*
 * Writes and reads the six inputs as doubles in one fixed order. The block carries no field names,
 * so the two lists must keep the same order.
 */
#include "document/CQORDoc.h"
#include "document/archive.h"
#include "document/practice_registry.h"
#include "practices/radiator/radiator.h"

namespace qor {

void StoreRadiatorBlock(const CQORDoc& doc, ArchiveWriter& out)
{
    const RadiatorInput& in = doc.In<RadiatorInput>();
    for (double value : {in.Phi, in.Ai, in.Rin, in.Rk, in.tpAllowed, in.tc})
        out.WriteDouble(value);
}

void LoadRadiatorBlock(CQORDoc& doc, ArchiveReader& in, FileVersion version)
{
    if (version != FileVersion::V4)
        return; // older versions had no such practice: the values in memory stay
    RadiatorInput& fields = doc.In<RadiatorInput>();
    for (double* value : {&fields.Phi, &fields.Ai, &fields.Rin, &fields.Rk, &fields.tpAllowed, &fields.tc})
        *value = in.ReadDouble();
}

} // namespace qor
