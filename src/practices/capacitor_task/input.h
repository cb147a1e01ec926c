#pragma once
// The schematic task: two capacitors in parallel or in series, and the temperature coefficient
// of capacitance (TKE, millionths per degree) of the pair.
#include "document/input_fields.h"
#include "document/practice_code.h"

#include <string>

namespace qor {

inline constexpr PracticeCode kCapacitorTaskCode{100};

enum CapacitorConnections { kParallel = 0, kSeries = 1 };

struct CapacitorTaskInput {
    int Connection = kParallel;
    double C1 = 0; // pF
    double C2 = 0;
    double TKE1 = 0; // magnitudes, 10⁻⁶ per °C; the group gives the sign
    double TKE2 = 0;
    std::string group1; // "М" negative, anything else positive
    std::string group2;
};

inline constexpr InputField<CapacitorTaskInput> kCapacitorTaskFields[] = {
    {{"Емкость C1", "пФ", Domain::Positive, "C1", "C_1", "емкость первого конденсатора"}, &CapacitorTaskInput::C1},
    {{"ТКЕ C1", "10^-6 1/°C", Domain::NonNegative, "TKE1", "ТКЕ_1",
      "температурный коэффициент емкости первого конденсатора"},
     &CapacitorTaskInput::TKE1},
    {{"Емкость C2", "пФ", Domain::Positive, "C2", "C_2", "емкость второго конденсатора"}, &CapacitorTaskInput::C2},
    {{"ТКЕ C2", "10^-6 1/°C", Domain::NonNegative, "TKE2", "ТКЕ_2",
      "температурный коэффициент емкости второго конденсатора"},
     &CapacitorTaskInput::TKE2},
};

} // namespace qor
