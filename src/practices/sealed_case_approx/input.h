#pragma once
// Practice 6: temperature of a sealed case in an unbounded still medium by successive
// approximations.
#include "document/practice_code.h"
#include "practices/sealed_case/case_fields.h"

namespace qor {

inline constexpr PracticeCode kSealedCaseApproxCode{5};

struct SealedCaseApproxInput {
    double L1 = 0;  // mm, length
    double L2 = 0;  // mm, width
    double h = 0;   // mm, height
    double tc = 0;  // °C, medium
    double P = 0;   // W, total power of the internal sources
    double eps = 0; // emissivity of the case surface
    double AccuracyLow = 0;  // °C: the accuracy asked for; the check holds ε′ to its upper end
    double AccuracyHigh = 0; // °C
};

inline constexpr InputField<SealedCaseApproxInput> kSealedCaseApproxFields[] = {
    {kCaseLengthField, &SealedCaseApproxInput::L1},
    {kCaseWidthField, &SealedCaseApproxInput::L2},
    {kCaseHeightField, &SealedCaseApproxInput::h},
    {kMediumTemperatureField, &SealedCaseApproxInput::tc},
    {kCasePowerField, &SealedCaseApproxInput::P},
    {kCaseEmissivityField, &SealedCaseApproxInput::eps},
    {kAccuracyLowField, &SealedCaseApproxInput::AccuracyLow},
    {kAccuracyHighField, &SealedCaseApproxInput::AccuracyHigh},
};

} // namespace qor
