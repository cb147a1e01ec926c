#pragma once
// The one document of the program: which calculation is current, the inputs of every
// calculation and the control fields shared by the view and the commands.
#include "practices/flat_surface/input.h"
#include "practices/radiation/input.h"
#include "practices/radiator/input.h"
#include "practices/resistance_conversion/input.h"

#include <string>

namespace qor {

class CQORDoc {
public:
    CQORDoc();

    void ClearScroll();

    int ScrollMinY = 0;
    int ScrollRangeY = 0;
    int ScrollMinX = 0;
    int ScrollRangeX = 0;
    int ScrollPosY = 0;
    int ScrollPosX = 0;
    int StartupPending = 1;
    int PracticeType = -1;
    std::string WorkDir; // the working directory at construction, at most 255 bytes
    int LoadExamples = 0;
    int Continued = 0;
    int Stage = 0;
    int RecomputeNeeded = 0;

    FlatSurfaceInput FlatSurface;
    RadiationInput Radiation;
    ResistanceConversionInput ResistanceConversion;
    RadiatorInput Radiator;
};

} // namespace qor
