#pragma once
// Practice 7: temperature of a sealed case in an unbounded still medium by the method of
// thermal characteristics.
#include "document/practice_code.h"
#include "practices/sealed_case/case_fields.h"

#include <array>

namespace qor {

inline constexpr PracticeCode kSealedCaseCharCode{6};

// One calculated point of the thermal characteristic: the case temperature and the power the
// case gives off at it.
struct CharacteristicPoint {
    double t = 0; // °C
    double P = 0; // W
};

struct SealedCaseCharInput {
    double L1 = 0;     // mm, length
    double L2 = 0;     // mm, width
    double h = 0;      // mm, height
    double tc = 0;     // °C, medium
    double PGiven = 0; // W, total power of the internal sources
    double eps = 0;    // emissivity of the case surface
    double AccuracyLow = 0;  // °C: entered and kept only
    double AccuracyHigh = 0; // °C
    double TemperatureOffset = 0; // °C, overheat assumed at the current stage
    double TemperatureStep = 2;   // °C, step of the assumed overheat
    // The first, second and third stored calculation (stages 1 to 3).
    std::array<CharacteristicPoint, 3> CharacteristicPoints{};
};

// The overheat and the points are not entered; a step of no overheat would give no characteristic.
inline constexpr InputField<SealedCaseCharInput> kSealedCaseCharFields[] = {
    {kCaseLengthField, &SealedCaseCharInput::L1},
    {kCaseWidthField, &SealedCaseCharInput::L2},
    {kCaseHeightField, &SealedCaseCharInput::h},
    {kMediumTemperatureField, &SealedCaseCharInput::tc},
    {kCasePowerField, &SealedCaseCharInput::PGiven},
    {kCaseEmissivityField, &SealedCaseCharInput::eps},
    {kAccuracyLowField, &SealedCaseCharInput::AccuracyLow},
    {kAccuracyHighField, &SealedCaseCharInput::AccuracyHigh},
    {{"Δt_к", "°C", Domain::Positive, "dt_k", "Δt_к", "шаг предполагаемого перегрева корпуса"},
     &SealedCaseCharInput::TemperatureStep},
};

} // namespace qor
