#include "document/CQORDoc.h"
#include "document/archive.h"
#include "document/practice_registry.h"
#include "practices/forced_ventilation/forced_ventilation.h"

#include <array>

namespace qor {

namespace {

constexpr double kMetresToMillimetres = 1000; // version-2 files kept lengths in metres

// The values before the part count, and those between it and the stage; for a record to
// write or to read into.
template <typename Input>
auto CaseFields(Input& in)
{
    return std::array{&in.L1, &in.L2, &in.h, &in.delta, &in.deltaSh, &in.P, &in.eps};
}

template <typename Input>
auto PartAndAirFields(Input& in)
{
    return std::array{&in.d, &in.hd, &in.tIn, &in.G, &in.l1, &in.l2};
}

} // namespace

void StoreForcedVentilationBlock(const CQORDoc& doc, ArchiveWriter& out)
{
    const ForcedVentilationInput& in = doc.In<ForcedVentilationInput>();
    for (const double* value : CaseFields(in))
        out.WriteDouble(*value);
    out.WriteInt(in.m);
    for (const double* value : PartAndAirFields(in))
        out.WriteDouble(*value);
    out.WriteInt(doc.Stage);
    out.WriteDouble(in.tc);
}

// The block carries the page the calculation was saved on; a page the report does not have
// opens the first one.
void LoadForcedVentilationBlock(CQORDoc& doc, ArchiveReader& in, FileVersion version)
{
    ForcedVentilationInput& fields = doc.In<ForcedVentilationInput>();
    for (double* value : CaseFields(fields))
        *value = in.ReadDouble();
    fields.m = in.ReadInt();
    for (double* value : PartAndAirFields(fields))
        *value = in.ReadDouble();
    const int stage = in.ReadInt();
    doc.Stage = stage >= 0 && stage < kForcedVentilationPages ? stage : 0;
    fields.tc = in.ReadDouble();
    if (version == FileVersion::V2)
        for (double* length : {&fields.L1, &fields.L2, &fields.h, &fields.delta, &fields.deltaSh, &fields.d, &fields.hd,
                               &fields.l1, &fields.l2})
            *length *= kMetresToMillimetres;
}

} // namespace qor
