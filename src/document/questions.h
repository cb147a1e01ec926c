#pragma once
// The questions a calculation may ask on its way, each under one short ASCII name. The same
// names answer them in qor-render (--answer NAME=VALUE) and in scripted tests.
#include <vector>

namespace qor {

struct Question {
    int code; // the calculation that asks it
    const char* name;
    const char* meaning;
};

std::vector<Question> QuestionsOf(int code);

// Names of the questions that more than one calculation asks.
inline constexpr const char* kSearchNoticeQuestion = "search_notice";
inline constexpr const char* kLaminarFactorQuestion = "laminar_factor";
inline constexpr const char* kTransitionalFactorQuestion = "transitional_k";
inline constexpr const char* kTurbulentFactorQuestion = "turbulent_factor";
inline constexpr const char* kPressureFactorQuestion = "pressure_factor";

// The bend question of the pipe-flow calculation (CRadius_4): the box and the radius.
inline constexpr const char* kBentPipeQuestion = "bent_pipe";
inline constexpr const char* kBendRadiusQuestion = "bend_radius";
// The stage dialogs of the radiator selection (code 10).
inline constexpr const char* kRadiatorL1Question = "L1";
inline constexpr const char* kRadiatorL2Question = "L2";
inline constexpr const char* kRadiatorDeltaQuestion = "delta";
inline constexpr const char* kRadiatorTypeQuestion = "type";
inline constexpr const char* kRadiatorProfileQuestion = "profile";
inline constexpr const char* kRadiatorMaterialQuestion = "material";
inline constexpr const char* kRadiatorBetaQuestion = "beta";

} // namespace qor
