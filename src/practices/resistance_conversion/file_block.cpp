/*
 * Writes and reads the practice's input block: six doubles, R12, R23, R31, R1, R2, R3, then the
 * conversion kind as an int.
 */
#include "document/CQORDoc.h"
#include "document/archive.h"
#include "document/practice_registry.h"
#include "practices/resistance_conversion/resistance_conversion.h"

namespace qor {

void StoreResistanceConversionBlock(const CQORDoc& doc, ArchiveWriter& out)
{
    const ResistanceConversionInput& in = doc.In<ResistanceConversionInput>();
    for (double value : {in.R12, in.R23, in.R31, in.R1, in.R2, in.R3})
        out.WriteDouble(value);
    out.WriteInt(in.ConversionKind);
}

void LoadResistanceConversionBlock(CQORDoc& doc, ArchiveReader& in, FileVersion version)
{
    // Any version but V4 reads nothing, so the stream position stays where it was.
    if (version != FileVersion::V4)
        return; // older versions had no such practice: the values in memory stay
    ResistanceConversionInput& fields = doc.In<ResistanceConversionInput>();
    // The read order mirrors StoreResistanceConversionBlock, so a change to either order must be
    // made in both.
    for (double* value : {&fields.R12, &fields.R23, &fields.R31, &fields.R1, &fields.R2, &fields.R3})
        *value = in.ReadDouble();
    fields.ConversionKind = in.ReadChoice(2);
}

} // namespace qor
