/*
 * Turns a ToleranceAnalysis into text. ToleranceCsv writes a header and then one row per sample,
 * using the form's separator. ToleranceListing puts the input lines ahead of the nominal,
 * worst-case, Monte Carlo, gap, limit and sensitivity sections. ToleranceFigures builds a shorter
 * text from the same helpers and splits it into lines. The listing and the figures print numbers
 * through Number, with units taken from UnitSuffix.
 */
#include "study/tolerance_table.h"

#include "study/csv_cells.h"
#include "study/shown_names.h"
#include "study/study_table.h"
#include "study/study_units.h"

#include <cmath>
#include <cstdio>

namespace qor {

namespace {

constexpr const char* kReasonColumn = "причина";

std::string Number(double value)
{
    // A missing value, such as the nominal result or a percentile of no samples, is shown as words
    // instead of "nan".
    if (std::isnan(value))
        return "не определено";
    char text[32];
    // Six significant digits: 0.000123456789 prints as 0.000123457 and 1234567 as 1.23457e+06.
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

std::string Percent(double share)
{
    char text[32];
    // A share from 0..1 is scaled to per cent with three digits, so 0.00123 prints as "0.123 %";
    // %% writes the sign itself.
    std::snprintf(text, sizeof text, "%.3g %%", 100 * share);
    return text;
}

std::string ResultText(const ToleranceAnalysis& a, double value)
{
    return Number(value) + UnitSuffix(a.result.unit);
}

std::string InputLine(const TolerancedInput& input)
{
    // Input values take the display unit of the field, while results use the result's unit as
    // stored.
    return "  " + ShownSymbol(input.field) + " = " + Number(input.nominal) + UnitSuffix(DisplayUnit(input.field.unit)) + ", " +
           ToleranceText(input.tolerance) + ": " + Number(input.bounds.low) + " … " + Number(input.bounds.high) + '\n';
}

std::string NominalLine(const ToleranceAnalysis& a)
{
    return "Номинальное значение: " + ResultText(a, a.nominal) + (a.nominalGap.empty() ? "" : " (" + a.nominalGap + ")") +
           '\n';
}

std::string SpreadLine(const ToleranceAnalysis& a)
{
    return "среднее " + ResultText(a, a.mean) + ", стандартное отклонение " + ResultText(a, a.deviation);
}

std::string WorstLines(const ToleranceAnalysis& a)
{
    std::string text = "Наихудший случай (" +
                       std::string(a.worst.corners ? "по вершинам области допусков" : "по чувствительностям") +
                       "): от " + ResultText(a, a.worst.least) + " до " + ResultText(a, a.worst.greatest) + '\n';
    // The count of empty corners is shown only when some corner gave no result.
    if (a.worst.gaps > 0)
        text += "  вершин без результата: " + std::to_string(a.worst.gaps) + '\n';
    return text;
}

std::string MonteCarloLines(const ToleranceAnalysis& a)
{
    std::string text = "Метод Монте-Карло (" + std::string(a.spread == Spread::Normal ? "нормальное" : "равномерное") +
                       " распределение, выборок " + std::to_string(a.samples.size()) + ", с результатом " +
                       std::to_string(a.computed) + ", seed " + std::to_string(a.seed) + "):\n";
    text += "  " + SpreadLine(a) + '\n';
    for (std::size_t i = 0; i < kTolerancePercentiles.size(); ++i)
        text += "  " + Percent(kTolerancePercentiles[i]) + ": " + ResultText(a, a.percentiles[i]) + '\n';
    if (a.warned > 0)
        text += "  вне области применимости формул: " + std::to_string(a.warned) + '\n';
    return text;
}

std::string LimitLines(const ToleranceAnalysis& a)
{
    // Both a limit and its counted share are needed; otherwise the section is empty.
    if (!a.limit || !a.share)
        return "";
    const ResultLimit& limit = *a.limit;
    // The count past the limit is put against the computed samples, not all samples, which matches
    // what share was reckoned from.
    return "Предел " + ShownSymbol(a.result) + (limit.upper ? " ≤ " : " ≥ ") + ResultText(a, limit.value) +
           ": нарушен в " + std::to_string(a.share->past) + " из " + std::to_string(a.computed) + " выборок, " +
           Percent(a.share->share) + " (95 %: " + Percent(a.share->low) + " … " + Percent(a.share->high) + ")\n";
}

std::string SensitivityLines(const ToleranceAnalysis& a)
{
    std::string text = "Чувствительность (результат на краях допуска входного параметра):\n";
    // s.input indexes a.inputs, and the lines follow the stored order of the sensitivities.
    for (const Sensitivity& s : a.sensitivities)
        text += "  " + ShownSymbol(a.inputs[s.input].field) + ": " + ResultText(a, s.atLow) + " … " +
                ResultText(a, s.atHigh) + '\n';
    return text;
}

std::string GapLines(const ToleranceAnalysis& a)
{
    std::string text;
    for (const GapCount& gap : a.gaps)
        text += "  без результата (" + gap.reason + "): " + std::to_string(gap.count) + '\n';
    return text;
}

} // namespace

std::string ToleranceCsv(const ToleranceAnalysis& a, const CsvForm& form)
{
    const std::string next(1, form.separator);
    std::string csv = CsvStart(form);
    for (const TolerancedInput& input : a.inputs)
        csv += CsvQuoted(ColumnTitle(input.field.name, DisplayUnit(input.field.unit))) + next;
    csv += CsvQuoted(ColumnTitle(a.result.name, a.result.unit)) + next + CsvQuoted(kReasonColumn) + "\n";
    for (const ToleranceSample& sample : a.samples) {
        for (const double input : sample.inputs)
            csv += CsvNumber(input, form) + next;
        // Each row has as many cells as the header: inputs, result and reason. The reason cell
        // stays empty for a computed sample.
        csv += CsvNumber(sample.result, form) + next + (sample.gap.empty() ? "" : CsvQuoted(sample.gap)) + "\n";
    }
    return csv;
}

std::string ToleranceListing(const ToleranceAnalysis& a)
{
    std::string text = "Допуски: " + ShownName(a.result) + '\n';
    for (const TolerancedInput& input : a.inputs)
        text += InputLine(input);
    // The gap counts come before the limit, and the sensitivities close the listing.
    return text + NominalLine(a) + WorstLines(a) + MonteCarloLines(a) + GapLines(a) + LimitLines(a) + SensitivityLines(a);
}

std::vector<std::string> ToleranceFigures(const ToleranceAnalysis& a)
{
    std::string percentiles;
    for (std::size_t i = 0; i < kTolerancePercentiles.size(); ++i)
        percentiles += (i > 0 ? ", " : "") + Percent(kTolerancePercentiles[i]) + ": " + Number(a.percentiles[i]);
    std::vector<std::string> lines;
    const std::string all = NominalLine(a) + WorstLines(a) + "Выборок " + std::to_string(a.samples.size()) + ": " +
                            SpreadLine(a) + "\n" + percentiles + UnitSuffix(a.result.unit) + "\n" + GapLines(a) +
                            LimitLines(a);
    // Cuts at each '\n'; text after the last newline would be left out, but every section here
    // ends in one.
    for (std::size_t from = 0, to = 0; (to = all.find('\n', from)) != std::string::npos; from = to + 1)
        lines.push_back(all.substr(from, to - from));
    return lines;
}

} // namespace qor
