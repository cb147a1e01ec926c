#pragma once
// Kp: how the ambient pressure changes the heat regime of a perforated case.
#include "document/prompts.h"

#include <span>

namespace qor {

// One step of pressure: up to and including `upper` (10⁵ Pa) the factor applies.
struct PressureStep {
    double upper;
    double factor;
};

std::span<const PressureStep> PressureFactorTable();

// Kp for H (10⁵ Pa). Above the table asks with CErrorKP_5 (proposed 1, also the answer to
// Esc); below zero takes the lowest step, the nearest one. An unknown H (NaN) has an unknown
// factor, asked of nobody.
double LookupPressureFactor(double H, Prompts& prompts);

} // namespace qor
