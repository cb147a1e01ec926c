#pragma once
// The questions of the radiator selection's stage dialogs, each under the names qor-render
// answers them by. Every dialog gives what it holds however it is closed.
#include "document/prompts.h"

#include <vector>

namespace qor {

struct MaterialRecord;

inline constexpr const char* kRadiatorBaseQuestion = "base";
inline constexpr const char* kRadiatorL1Question = "L1";
inline constexpr const char* kRadiatorL2Question = "L2";
inline constexpr const char* kRadiatorDeltaQuestion = "delta";
inline constexpr const char* kRadiatorTypeQuestion = "type";
inline constexpr const char* kRadiatorProfileQuestion = "profile";
inline constexpr const char* kRadiatorMaterialQuestion = "material";
inline constexpr const char* kRadiatorBetaQuestion = "beta";

// The base sides and thickness in whole millimetres, on their sliders.
struct RadiatorBase {
    int L1 = 40;
    int L2 = 40;
    int delta = 1;
};
struct SliderRange {
    int min;
    int max;
};
inline constexpr SliderRange kL1Range{40, 80};
inline constexpr SliderRange kL2Range{40, 125};
inline constexpr SliderRange kDeltaRange{1, 50};

// CSelectL1L2: the base for the element's contact area.
Question BaseQuestion(double contactArea);
RadiatorBase BaseOf(const std::vector<double>& answer);
// CTypeRadiator: 0 plate, 1 ribbed, 2 pin, read off the chart for an overheat and Ф/A.
Question TypeQuestion(double overheat, double heatFlux);
// CAfsv: the profile 1..12, read off the chart for an overheat and αэф.
Question ProfileQuestion(double overheat, double alpha);
// CMaterRad: the index of the chosen record (names as items, conductivities shown), −1 for none.
Question MaterialQuestion(const std::vector<MaterialRecord>& records);
std::vector<MaterialRecord> RecordsOf(const Question& question);
// CGrafB: β″ read off the chart for B and Аи/А; the edit opens with the proposed value.
Question BetaQuestion(double B, double areaRatio, double proposed);

} // namespace qor
