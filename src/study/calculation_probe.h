#pragma once
// The calculation computed to its answer at chosen values of some of its inputs, on a copy of
// the document: what a study point and a tolerance sample are made of. A point that gives no
// value says why, in the words the chart and the tables print.
#include "document/CQORDoc.h"
#include "document/document_fields.h"
#include "document/document_results.h"
#include "document/named_answers.h"
#include "report/practice_results.h"

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace qor {

class Prompts;

// Computes as new input would, then continues a staged calculation to its answer; false when
// it does not come there.
bool ComputeToAnswer(CQORDoc& doc, PracticeResults& results, Prompts& prompts);

inline constexpr const char* kOutsideField = "значение вне поля";
inline constexpr const char* kAbandonedPrefix = "расчет прерван: ";
inline constexpr const char* kNoAnswer = "расчет не приходит к ответу";
inline constexpr const char* kResultUndefined = "результат не определен"; // ": Nu, α"
inline constexpr const char* kNotReached = " не достигается"; // after the field of a chart read off

struct ProbeOutcome {
    std::vector<double> values; // one per result; not-a-number where there is none
    bool warned = false;        // a formula was used outside its range, or a check disagrees
    std::string gap;            // why some value is missing; empty when none is
};

// The input of the document's calculation by its ASCII name, as the calculation takes it with
// the document's choices, or the reason there is none.
std::variant<DocumentField, std::string> FindField(const CQORDoc& doc, const std::string& key);
// The results by their ASCII names (none: every result), or the reason one is missing.
std::variant<std::vector<DocumentResult>, std::string> FindResults(const CQORDoc& doc,
                                                                   const std::vector<std::string>& keys);
// The reason answers given by name cannot be taken, if any.
std::optional<std::string> CheckAnswers(const std::vector<std::string>& answers);

class CalculationProbe {
public:
    // answers: "NAME=VALUE[,VALUE...]" for the questions of a staged calculation, as checked
    // by NamedAnswers; the rest as the worked example answers them, else as their dialogs open.
    CalculationProbe(const CQORDoc& doc, std::vector<DocumentField> fields, std::vector<DocumentResult> results,
                     std::vector<std::string> answers);

    // One value per field, in the fields' order.
    ProbeOutcome At(std::span<const double> inputs) const;

    const std::vector<DocumentField>& Fields() const { return fields_; }
    const std::vector<DocumentResult>& Results() const { return results_; }
    // The field's value in the document probed.
    double Current(std::size_t field) const;

private:
    ProbeOutcome Gap(std::string reason) const;

    CQORDoc base_;
    std::vector<DocumentField> fields_;
    std::vector<DocumentResult> results_;
    NamedAnswers answers_;
};

} // namespace qor
