#include "document/CQORDoc.h"
#include "document/archive.h"
#include "document/practice_registry.h"
#include "practices/perforated_case/perforated_case.h"

#include <array>

namespace qor {

namespace {

// Version-2 files kept lengths in metres and areas in square metres.
constexpr double kMetresToMillimetres = 1000;
constexpr double kSquareMetresToSquareMillimetres = 1e6;

// The fields in their order, of a record to write or to read into.
template <typename Input>
auto Fields(Input& in)
{
    return std::array{&in.L1, &in.L2, &in.h, &in.delta, &in.FSh, &in.P,
                      &in.FHoles, &in.tc, &in.l1, &in.l2, &in.hZone, &in.KZ};
}

} // namespace

void StorePerforatedCaseBlock(const CQORDoc& doc, ArchiveWriter& out)
{
    const PerforatedCaseInput& in = doc.In<PerforatedCaseInput>();
    for (const double* value : Fields(in))
        out.WriteDouble(*value);
}

void LoadPerforatedCaseBlock(CQORDoc& doc, ArchiveReader& in, FileVersion version)
{
    PerforatedCaseInput& fields = doc.In<PerforatedCaseInput>();
    for (double* value : Fields(fields))
        *value = in.ReadDouble();
    if (version != FileVersion::V2)
        return;
    for (double* length : {&fields.L1, &fields.L2, &fields.h, &fields.delta, &fields.l1, &fields.l2, &fields.hZone})
        *length *= kMetresToMillimetres;
    for (double* area : {&fields.FSh, &fields.FHoles})
        *area *= kSquareMetresToSquareMillimetres;
}

} // namespace qor
