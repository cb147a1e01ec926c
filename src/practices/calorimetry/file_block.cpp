/*
 * Writes and reads the practice's block: the mass, the two temperatures, the material index, the
 * name and the specific heat, in the same order both ways. Files of the V2 version carry no such
 * block, so reading one reads nothing and leaves the in-memory input as it was.
 */
#include "document/CQORDoc.h"
#include "document/archive.h"
#include "document/practice_registry.h"
#include "practices/calorimetry/calorimetry.h"

namespace qor {

void StoreCalorimetryBlock(const CQORDoc& doc, ArchiveWriter& out)
{
    const CalorimetryInput& in = doc.In<CalorimetryInput>();
    for (double value : {in.m, in.t1, in.t2})
        out.WriteDouble(value);
    out.WriteInt(in.MaterialIndex);
    out.WriteText(in.MaterialName);
    out.WriteDouble(in.c);
}

void LoadCalorimetryBlock(CQORDoc& doc, ArchiveReader& in, FileVersion version)
{
    if (version == FileVersion::V2)
        return; // that version had no such practice: the values in memory stay
    CalorimetryInput& f = doc.In<CalorimetryInput>();
    for (double* value : {&f.m, &f.t1, &f.t2})
        *value = in.ReadDouble();
    f.MaterialIndex = in.ReadInt();
    f.MaterialName = in.ReadText();
    f.c = in.ReadDouble();
}

} // namespace qor
