/*
 * Writes and reads the capacitor task's input block in a document file. The load reads the fields
 * in exactly the order the store writes them: the connection, C1, C2, TKE1, TKE2, then the two
 * group texts. A change to one order must be made to the other.
 */
#include "document/CQORDoc.h"
#include "document/archive.h"
#include "practices/capacitor_task/capacitor_task.h"

namespace qor {

void StoreCapacitorTaskBlock(const CQORDoc& doc, ArchiveWriter& out)
{
    const CapacitorTaskInput& in = doc.In<CapacitorTaskInput>();
    out.WriteInt(in.Connection);
    for (double value : {in.C1, in.C2, in.TKE1, in.TKE2})
        out.WriteDouble(value);
    out.WriteText(in.group1);
    out.WriteText(in.group2);
}

// The block is the same in every version.
void LoadCapacitorTaskBlock(CQORDoc& doc, ArchiveReader& in, FileVersion)
{
    CapacitorTaskInput& f = doc.In<CapacitorTaskInput>();
    f.Connection = in.ReadChoice(2);
    for (double* value : {&f.C1, &f.C2, &f.TKE1, &f.TKE2})
        *value = in.ReadDouble();
    f.group1 = in.ReadText();
    f.group2 = in.ReadText();
}

} // namespace qor
