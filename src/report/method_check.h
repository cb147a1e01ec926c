#pragma once
// A key result checked by an independent textbook method: the page writes the second method's
// value under the step and how far the two differ, and counts a difference beyond the agreement
// expected of such correlations with the steps that left their ranges.
#include "report/validity.h"

#include <string>
#include <vector>

namespace qor {

inline constexpr double kMethodsAgree = 30; // %, what two free-convection correlations differ by

struct MethodCheck {
    int step;           // the step of the result, as the page numbers it
    const char* method; // as the page names it: "Черчилля–Чу"
    const char* symbol; // "α"
    const char* unit;   // "Вт/(м²·К)"
    double result;      // the page's own
    double check;       // the second method's
    int page = kEveryPage;
    // Where the difference is measured from: a temperature is compared by its overheat above the
    // medium, since a per cent of a °C reading depends on where the scale begins.
    double zero = 0;
};

// (result/check − 1) in per cent, both from the zero: how far the page's number stands from the
// second method's.
double CheckDifference(const MethodCheck& check);
bool ChecksAgree(const MethodCheck& check);
// Both numbers defined: an unknown input leaves nothing to compare.
bool CheckDefined(const MethodCheck& check);
// Defined and beyond the agreement: the page marks it and counts its step.
bool Disagrees(const MethodCheck& check);

// "Проверка другим методом (Черчилля–Чу): α = 4.21 Вт/(м²·К), отличие +12 %"
std::string CheckLine(const MethodCheck& check);
// Its two parts, for a column too narrow for the line: "Проверка другим методом (Черчилля–Чу):"
// and "α = 4.21 Вт/(м²·К), отличие +12 %".
std::string CheckCaption(const MethodCheck& check);
std::string CheckValue(const MethodCheck& check);
// "step 5: second method (Черчилля–Чу) differs by +45 %", for a console
std::string ConsoleCheck(const MethodCheck& check);

// The defined checks a page of the given stage shows; those that disagree among them.
std::vector<MethodCheck> ChecksOnPage(const std::vector<MethodCheck>& checks, int stage);
std::vector<MethodCheck> DisagreeingOnPage(const std::vector<MethodCheck>& checks, int stage);

// How many steps of a page left a range or disagree with their second method.
std::size_t StepsMarked(const std::vector<RangeLeft>& left, const std::vector<MethodCheck>& checks, int stage);

} // namespace qor
