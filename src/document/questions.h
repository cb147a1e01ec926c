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

} // namespace qor
