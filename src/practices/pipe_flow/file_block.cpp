#include "document/CQORDoc.h"
#include "document/archive.h"
#include "document/practice_registry.h"
#include "practices/pipe_flow/pipe_flow.h"

namespace qor {

void StorePipeFlowBlock(const CQORDoc& doc, ArchiveWriter& out)
{
    const PipeFlowInput& in = doc.In<PipeFlowInput>();
    out.WriteInt(in.FlowMode);
    out.WriteDouble(in.FlowMode == kFlowGiven ? in.G : in.w_in);
    for (double value : {in.d, in.L, in.t, in.t_w})
        out.WriteDouble(value);
    out.WriteText(in.Medium);
    out.WriteDouble(in.R);
}

// The same block in every version.
void LoadPipeFlowBlock(CQORDoc& doc, ArchiveReader& in, FileVersion)
{
    PipeFlowInput& fields = doc.In<PipeFlowInput>();
    fields.FlowMode = in.ReadChoice(2); // kFlowGiven or kVelocityGiven; else the rest cannot be read
    (fields.FlowMode == kFlowGiven ? fields.G : fields.w_in) = in.ReadDouble();
    for (double* value : {&fields.d, &fields.L, &fields.t, &fields.t_w})
        *value = in.ReadDouble();
    fields.Medium = in.ReadText();
    fields.R = in.ReadDouble();
    // The bend is not kept: a radius in the file means a bent pipe, none a straight one.
    fields.BentPipe = fields.R != 0;
}

} // namespace qor
