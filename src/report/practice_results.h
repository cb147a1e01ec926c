#pragma once
// The results of every calculation, kept by the view between repaints.
#include "practices/resistance_conversion/results.h"

namespace qor {

struct PracticeResults {
    ResistanceConversionResults ResistanceConversion;
};

} // namespace qor
