#pragma once
// The questions more than one calculation asks, and what the renderer lists of each question:
// its value's ASCII name (qor-render --answer NAME=VALUE) and its meaning.
#include "document/practice_code.h"
#include "document/prompts.h"

#include <optional>
#include <vector>

namespace qor {

struct QuestionInfo {
    const char* name;
    const char* meaning;
    const char* caption = nullptr; // how a note states the answer given: "Принято по графику β″ ="
};

// The calculation's questions, from its registry row; empty for a code outside the registry.
std::vector<QuestionInfo> QuestionsOf(PracticeCode code);

inline constexpr const char* kSearchNoticeQuestion = "search_notice";
inline constexpr const char* kLaminarFactorQuestion = "laminar_factor";
inline constexpr const char* kTransitionalFactorQuestion = "transitional_k";
inline constexpr const char* kTurbulentFactorQuestion = "turbulent_factor";
inline constexpr const char* kPressureFactorQuestion = "pressure_factor";

inline constexpr QuestionInfo kSearchNoticeInfo{
    kSearchNoticeQuestion, "notice \"Поиск температуры\" (the temperature lies above the table): 1 ticks "
                           "\"do not show again\", 0 leaves it; unanswered, it is closed as it opens"};

// The notice "Поиск температуры": the sought temperature lies above the table (medium 1 =
// water, 0 = air); its one value is the check box "do not show again".
Question SearchNotice(double sought, double selected, int medium, bool hide);

// "Нет стандартных значений": a factor the tables lack, proposed and read off by the user
// for the numbers shown.
Question MissingValue(const char* name, std::vector<double> shown, double proposed);

// The one value of a one-value question; nothing when the dialog was closed without OK.
std::optional<double> AskOne(Prompts& prompts, const Question& question);

} // namespace qor
