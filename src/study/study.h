#pragma once
// A design study: one input of the calculation stepped through a range, the chosen results
// computed at each value on a copy of the document. A value outside the input's domain, a
// result that is not a number, a refused answer or a staged calculation that does not come to
// its answer leaves a gap (not-a-number) in the curves, with its reason.
#include "study/calculation_probe.h"
#include "study/study_range.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace qor {

struct StudyPoint {
    double input = 0;
    std::vector<double> values; // one per result; not-a-number for a gap
    bool warned = false;        // a formula was used outside its range of validity
    std::string gap;            // why a value is missing; empty when none is
};

// The input and the results a study steps and reads, and the computation of one point.
class StudyEvaluator {
public:
    // answers: "NAME=VALUE[,VALUE...]" for the questions of a staged calculation, as checked
    // by NamedAnswers; the rest are answered as their dialogs open.
    StudyEvaluator(const CQORDoc& doc, DocumentField field, std::vector<DocumentResult> results,
                   std::vector<std::string> answers);

    StudyPoint At(double input) const;

    const FieldInfo& Field() const { return probe_.Fields().front().info; }
    const std::vector<DocumentResult>& Results() const { return probe_.Results(); }
    // The input's value in the document studied.
    double Current() const { return probe_.Current(0); }

private:
    CalculationProbe probe_;
};

struct Study {
    StudyRange range;
    FieldInfo field;
    std::vector<ResultInfo> results;
    std::vector<StudyPoint> points;
};

struct StudyRequest {
    std::string field;                // the input's ASCII name
    StudyRange range;
    std::vector<std::string> results; // ASCII names; empty: every result
    std::vector<std::string> answers; // as for StudyEvaluator
};

// The evaluator of a request on the document's calculation, or the reason it cannot be made.
std::variant<StudyEvaluator, std::string> MakeEvaluator(const CQORDoc& doc, const StudyRequest& request);

// Every point of the range, computed on every core; the same points as one after another.
Study RunStudy(const StudyEvaluator& evaluator, const StudyRange& range);

// The place of a result among the study's, by its ASCII name.
std::optional<std::size_t> FindResult(const Study& study, const std::string& key);

// The points that miss a value of some result, and those computed outside a formula's range.
std::size_t GapPoints(const Study& study);
std::size_t WarnedPoints(const Study& study);

} // namespace qor
