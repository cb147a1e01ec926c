#pragma once

namespace qor {

// Only the results of the conversion that ran change; the other kind keeps its values.
struct ResistanceConversionResults {
    double ProductSum = 0; // R1·R2 + R2·R3 + R1·R3
    double EqR12 = 0;
    double EqR23 = 0;
    double EqR31 = 0;
    double ResistanceSum = 0; // R12 + R23 + R31
    double EqR1 = 0;
    double EqR2 = 0;
    double EqR3 = 0;
};

} // namespace qor
