#pragma once
// Practice 4: heat transfer between a fluid flowing in a round pipe and the pipe wall.
#include "practices/flat_surface/input.h"

#include <string>

namespace qor {

enum FlowModes { kFlowGiven = 0, kVelocityGiven = 1 };

struct PipeFlowInput {
    int FlowMode = kFlowGiven;
    double G = 0;    // l/h, volume flow (FlowMode 0)
    double w_in = 0; // m/s, velocity (FlowMode 1)
    double d = 0;    // mm, inner diameter
    double L = 0;    // mm, length
    double t = 0;    // °C, fluid
    double t_w = 0;  // °C, wall
    std::string Medium = kMediumWaterText; // the text of the chosen list item
    double R = 0;    // mm, bend radius; 0: the computation asks when it needs it
    // Set by the bend question, and for a radius entered on the input page; not kept in files.
    int BentPipe = 0;
};

} // namespace qor
