/*
 * Stores and loads practice 5's input as a flat run of doubles and ints with no tags. Store and
 * Load must keep one order: case sizes, then every group's volume, count and enabled flag, each
 * kind run after run, then the board count, the powers, and H, t_el, t_amb. Reordering either side
 * breaks every existing file.
 */
#include "document/CQORDoc.h"
#include "document/archive.h"
#include "document/practice_registry.h"
#include "practices/cooling_choice/cooling_choice.h"

namespace qor {

namespace {
constexpr double kCentimetresToMillimetres = 10; // version-2 files kept the case in centimetres
}

void StoreCoolingChoiceBlock(const CQORDoc& doc, ArchiveWriter& out)
{
    const CoolingChoiceInput& in = doc.In<CoolingChoiceInput>();
    for (double value : {in.L1, in.L2, in.L3})
        out.WriteDouble(value);
    for (const ElementGroup& group : in.Groups)
        out.WriteDouble(group.Volume);
    for (const ElementGroup& group : in.Groups)
        out.WriteInt(group.Count);
    // The flag goes out as an int, so a loaded Enabled may hold any nonzero value.
    for (const ElementGroup& group : in.Groups)
        out.WriteInt(group.Enabled);
    out.WriteInt(in.BoardCount);
    for (const ElementGroup& group : in.Groups)
        out.WriteDouble(group.Power);
    for (double value : {in.H, in.t_el, in.t_amb})
        out.WriteDouble(value);
}

void LoadCoolingChoiceBlock(CQORDoc& doc, ArchiveReader& in, FileVersion version)
{
    CoolingChoiceInput& fields = doc.In<CoolingChoiceInput>();
    for (double* value : {&fields.L1, &fields.L2, &fields.L3})
        *value = in.ReadDouble();
    for (ElementGroup& group : fields.Groups)
        group.Volume = in.ReadDouble();
    for (ElementGroup& group : fields.Groups)
        group.Count = in.ReadInt();
    for (ElementGroup& group : fields.Groups)
        group.Enabled = in.ReadInt();
    fields.BoardCount = in.ReadInt();
    for (ElementGroup& group : fields.Groups)
        group.Power = in.ReadDouble();
    for (double* value : {&fields.H, &fields.t_el, &fields.t_amb})
        *value = in.ReadDouble();
    // The conversion follows the reads, so every file is read in the same order. A version-2
    // length of 55 cm becomes 550 mm; Store always writes millimetres.
    if (version == FileVersion::V2)
        for (double* value : {&fields.L1, &fields.L2, &fields.L3})
            *value *= kCentimetresToMillimetres;
}

} // namespace qor
