/*
 * Stores and loads the practice 2 input block in one fixed order. The sizes and temperatures come
 * first, then the case and the library indexes, then the names and emissivities. SizeMode is last.
 * Loading must read exactly the order storing writes.
 */
#include "document/CQORDoc.h"
#include "document/archive.h"
#include "document/practice_registry.h"
#include "practices/radiation/radiation.h"

namespace qor {

void StoreRadiationBlock(const CQORDoc& doc, ArchiveWriter& out)
{
    const RadiationInput& in = doc.In<RadiationInput>();
    for (double value : {in.d1, in.d2, in.t1, in.t2})
        out.WriteDouble(value);
    for (int value : {in.RadiationCase, in.m1, in.m2})
        out.WriteInt(value);
    out.WriteText(in.name1);
    out.WriteText(in.name2);
    out.WriteDouble(in.eps1);
    out.WriteDouble(in.eps2);
    out.WriteInt(in.SizeMode);
}

void LoadRadiationBlock(CQORDoc& doc, ArchiveReader& in, FileVersion version)
{
    RadiationInput& f = doc.In<RadiationInput>();
    for (double* value : {&f.d1, &f.d2, &f.t1, &f.t2})
        *value = in.ReadDouble();
    // The case is read as a choice among three values, and the size mode below as a choice among
    // two.
    f.RadiationCase = in.ReadChoice(3);
    for (int* value : {&f.m1, &f.m2})
        *value = in.ReadInt();
    f.name1 = in.ReadText();
    f.name2 = in.ReadText();
    f.eps1 = in.ReadDouble();
    f.eps2 = in.ReadDouble();
    // Version-2 files had diameters only.
    f.SizeMode = version == FileVersion::V2 ? kDiameters : in.ReadChoice(2);
}

} // namespace qor
