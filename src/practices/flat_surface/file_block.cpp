/*
 * Saves and restores the practice's input in one fixed order: H, L, t and tc as doubles, the
 * orientation as an int, then the medium's text. Loading must read the fields in exactly the order
 * storing wrote them.
 */
#include "document/CQORDoc.h"
#include "document/archive.h"
#include "document/practice_registry.h"
#include "practices/flat_surface/flat_surface.h"

namespace qor {

namespace {
constexpr double kMetresToMillimetres = 1000; // version-2 files kept lengths in metres
}

void StoreFlatSurfaceBlock(const CQORDoc& doc, ArchiveWriter& out)
{
    const FlatSurfaceInput& in = doc.In<FlatSurfaceInput>();
    for (double value : {in.H, in.L, in.t, in.tc})
        out.WriteDouble(value);
    out.WriteInt(in.Orientation);
    out.WriteText(in.Medium);
}

void LoadFlatSurfaceBlock(CQORDoc& doc, ArchiveReader& in, FileVersion version)
{
    FlatSurfaceInput& fields = doc.In<FlatSurfaceInput>();
    for (double* value : {&fields.H, &fields.L, &fields.t, &fields.tc})
        *value = in.ReadDouble();
    fields.Orientation = in.ReadChoice(3);
    // Only version-4 files carry the medium. Older files end after the orientation, so the text is
    // read here alone.
    if (version == FileVersion::V4) {
        fields.Medium = in.ReadText();
        return;
    }
    fields.Medium = kMediumAirText; // older files knew only air
    // Version-2 lengths are scaled to millimetres, so H = 0.5 m becomes 500 mm.
    if (version == FileVersion::V2) {
        fields.H *= kMetresToMillimetres;
        fields.L *= kMetresToMillimetres;
    }
}

} // namespace qor
