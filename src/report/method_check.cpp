/*
 * Measures how far a page's result stands from its second method, judges agreement by the rounded
 * per cent the page prints, and builds the page and console lines for it. ChecksOnPage keeps the
 * defined checks meant for a stage. DisagreeingOnPage narrows them to those beyond kMethodsAgree.
 * StepsMarked merges their steps with the steps that left a range.
 */
#include "report/method_check.h"

#include "report/number_format.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace qor {

double CheckDifference(const MethodCheck& check)
{
    // Both values are taken from zero before dividing: result 60, check 55 and zero 20 give (40/35
    // − 1)·100 ≈ +14.3. The divisor is zero when check equals zero, which CheckDefined excludes.
    return ((check.result - check.zero) / (check.check - check.zero) - 1) * 100;
}

// std::round goes half away from zero, so 30.4 agrees, while 30.5, printed as 31, does not.
bool ChecksAgree(const MethodCheck& check)
{
    // As the page prints it: a difference written as 30 % agrees.
    return std::round(std::fabs(CheckDifference(check))) <= kMethodsAgree;
}

bool CheckDefined(const MethodCheck& check)
{
    return std::isfinite(check.result) && std::isfinite(check.check) && check.check != check.zero;
}

bool Disagrees(const MethodCheck& check)
{
    return CheckDefined(check) && !ChecksAgree(check);
}

namespace {

// Three significant figures, enough to compare two correlations by, and never in an exponent
// form: a water α reads 22326, not 2.23E+04.
std::string CheckNumber(double value)
{
    return std::fabs(value) >= 1000 ? FormatNumber("%.0f", value) : FormatNumber("%.3G", value);
}

} // namespace

std::string CheckCaption(const MethodCheck& check)
{
    return std::string("Проверка другим методом (") + check.method + "):";
}

std::string CheckValue(const MethodCheck& check)
{
    return std::string(check.symbol) + " = " + CheckNumber(check.check) + " " + check.unit + ", отличие " +
           FormatNumber("%+.0f", CheckDifference(check)) + " %";
}

std::string CheckLine(const MethodCheck& check)
{
    return CheckCaption(check) + " " + CheckValue(check);
}

std::string ConsoleCheck(const MethodCheck& check)
{
    return "step " + std::to_string(check.step) + ": second method (" + check.method + ") differs by " +
           FormatNumber("%+.0f", CheckDifference(check)) + " %";
}

std::vector<MethodCheck> ChecksOnPage(const std::vector<MethodCheck>& checks, int stage)
{
    std::vector<MethodCheck> shown;
    std::ranges::copy_if(checks, std::back_inserter(shown), [stage](const MethodCheck& c) {
        // A check with an undefined value is left out even when its page matches.
        return CheckDefined(c) && (c.page == kEveryPage || c.page == stage);
    });
    return shown;
}

std::vector<MethodCheck> DisagreeingOnPage(const std::vector<MethodCheck>& checks, int stage)
{
    std::vector<MethodCheck> disagreeing = ChecksOnPage(checks, stage);
    std::erase_if(disagreeing, [](const MethodCheck& c) { return !Disagrees(c); });
    return disagreeing;
}

std::size_t StepsMarked(const std::vector<RangeLeft>& left, const std::vector<MethodCheck>& checks, int stage)
{
    // A set, so a step that both left a range and disagrees counts once: range steps {3, 5} and
    // disagreeing steps {5, 7} give 3.
    std::set<int> steps;
    for (const RangeLeft& l : RangesOnPage(left, stage))
        steps.insert(l.range.step);
    for (const MethodCheck& c : DisagreeingOnPage(checks, stage))
        steps.insert(c.step);
    return steps.size();
}

} // namespace qor
