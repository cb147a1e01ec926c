/*
 * Supplies the sample pipe-flow input, air at 8 m/s in a 4 mm pipe 400 mm long between 15 and 25
 * °C, and loads it into the document.
 */
#include "document/CQORDoc.h"
#include "practices/pipe_flow/pipe_flow.h"

namespace qor {

PipeFlowInput PipeFlowExample()
{
    PipeFlowInput example;
    example.FlowMode = kVelocityGiven;
    example.w_in = 8;
    example.d = 4;
    example.L = 400;
    example.t = 15;
    example.t_w = 25;
    example.Medium = kMediumAirText;
    // A zero radius makes the computation ask about the bend.
    example.R = 0;
    return example;
}

void LoadPipeFlowExample(CQORDoc& doc)
{
    doc.In<PipeFlowInput>() = PipeFlowExample();
}

} // namespace qor
