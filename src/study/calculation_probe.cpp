/*
 * Runs the document's calculation at chosen input values and turns the outcome into one value per
 * requested result, or into a reason for the gap. FindField, FindResults and CheckAnswers vet a
 * study's request before a CalculationProbe is built. The probe keeps a base copy set to start
 * afresh. At copies that base and the answers for each point, writes the inputs, answers dialogs
 * silently and drives ComputeToAnswer, so every point begins from the same document and answers.
 */
#include "study/calculation_probe.h"

#include "document/calculation_run.h"
#include "document/practice_registry.h"
#include "document/silent_prompts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qor {

namespace {

// Marks a result with no value; isfinite tells it apart from any computed one.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
// Far more continues than any staged calculation takes to its answer.
constexpr int kMostContinues = 100;

// A dialog's lines as one line of a table.
std::string OneLine(const std::string& text)
{
    // Each run of line breaks joins its neighbours with a single space, unless the text before it
    // already ends in one: "a\r\nb" and "a \nb" both give "a b".
    std::string line;
    bool broken = false;
    for (const char c : text) {
        if (c == '\r' || c == '\n') {
            broken = true;
            continue;
        }
        if (broken && !line.empty() && line.back() != ' ')
            line += ' ';
        broken = false;
        line += c;
    }
    return line;
}

// Answers silently, keeping the last error: the reason a calculation gives when it stops. A
// notice (a built-in list taken for a library) is no reason.
class ListeningPrompts : public SilentPrompts {
public:
    using SilentPrompts::SilentPrompts;
    void Message(MessageIcon icon, const std::string& text) override
    {
        // A notice must not overwrite the stopping reason; any other message replaces Last.
        if (icon != MessageIcon::Information)
            Last = OneLine(text);
    }
    std::string Last;
};

} // namespace

bool ComputeToAnswer(CQORDoc& doc, PracticeResults& results, Prompts& prompts)
{
    ComputeCalculation(doc, results, prompts, {}, ComputeStart::Afresh);
    doc.RecomputeNeeded = 0;
    const PracticeEntry* practice = FindPractice(doc.PracticeType);
    // A practice without an answered test runs in one pass: its success is only that the fresh run
    // was not abandoned.
    if (!practice->answered)
        return !results.Abandoned;
    // answered is tested before each continue, so a finished calculation is not pushed a stage
    // further; kMostContinues bounds the loop.
    for (int i = 0; i < kMostContinues && CanContinue(doc, results); ++i) {
        if (practice->answered(doc, results))
            return true;
        ComputeCalculation(doc, results, prompts, {}, ComputeStart::Continue);
    }
    // When the continues or the stages run out, success still needs the answered test to hold and
    // nothing to be abandoned.
    return practice->answered(doc, results) && !results.Abandoned;
}

std::variant<DocumentField, std::string> FindField(const CQORDoc& doc, const std::string& key)
{
    const std::vector<DocumentField> fields = DocumentFieldsOf(doc.PracticeType);
    const auto field = std::ranges::find_if(fields, [&](const DocumentField& f) { return key == f.info.key; });
    if (field == fields.end())
        return "Нет входного параметра «" + key + "» у этого расчета.";
    // taken gives the field's info under the document's current choices, or nothing when the field
    // plays no part; the key asked for is restored on the copy.
    const std::optional<FieldInfo> taken = field->taken(doc);
    if (!taken)
        return "Поле «" + std::string(field->info.name) + "» не участвует в расчете при выбранных условиях.";
    // A size taken as an area is bounded as one.
    DocumentField found = *field;
    found.info = *taken;
    found.info.key = field->info.key;
    return found;
}

std::variant<std::vector<DocumentResult>, std::string> FindResults(const CQORDoc& doc,
                                                                   const std::vector<std::string>& keys)
{
    const std::vector<DocumentResult> all = DocumentResultsOf(doc.PracticeType);
    // No keys means every result in the practice's own order; otherwise the order of the keys is
    // kept, and a key given twice is bound twice.
    if (keys.empty())
        return all;
    std::vector<DocumentResult> chosen;
    for (const std::string& key : keys) {
        const auto result = std::ranges::find_if(all, [&](const DocumentResult& r) { return key == r.info.key; });
        if (result == all.end())
            return "Нет результата «" + key + "» у этого расчета.";
        chosen.push_back(*result);
    }
    return chosen;
}

std::optional<std::string> CheckAnswers(const std::vector<std::string>& answers)
{
    // The first entry refused ends the check; later entries are not examined.
    NamedAnswers check;
    for (const std::string& answer : answers)
        if (auto reason = check.Add(answer))
            return reason;
    return std::nullopt;
}

CalculationProbe::CalculationProbe(const CQORDoc& doc, std::vector<DocumentField> fields,
                                   std::vector<DocumentResult> results, std::vector<std::string> answers)
    : base_(doc), fields_(std::move(fields)), results_(std::move(results))
{
    // Answers given replace the example's of the same name.
    for (const char* answer : FindPractice(doc.PracticeType)->exampleAnswers)
        answers_.Add(answer);
    for (const std::string& answer : answers)
        answers_.Add(answer);
    // Every point starts the calculation afresh, as new input does.
    base_.Stage = 0;
    base_.Continued = 0;
    base_.RecomputeNeeded = 1;
}

double CalculationProbe::Current(std::size_t field) const
{
    // At writes through the same accessor, so it is read here on a copy to keep the probe const;
    // at() throws for an index past the fields.
    CQORDoc doc = base_;
    return fields_.at(field).value(doc);
}

ProbeOutcome CalculationProbe::Gap(std::string reason) const
{
    // Every result is not-a-number and warned is false.
    return {std::vector<double>(results_.size(), kNone), false, std::move(reason)};
}

ProbeOutcome CalculationProbe::At(std::span<const double> inputs) const
{
    CQORDoc doc = base_;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const FieldInfo& info = fields_[i].info;
        // inputs is indexed once per field without a size check. An input outside its field's
        // domain returns before the document is computed; with several fields, the reason names
        // the field.
        if (!InDomain(info, inputs[i]))
            return Gap(fields_.size() == 1 ? kOutsideField : kOutsideField + std::string(" (") + info.name + ")");
        fields_[i].value(doc) = inputs[i];
    }
    // What the input pages would derive from the values, say the overheat a stage starts from.
    if (const PracticeEntry* practice = FindPractice(doc.PracticeType); practice->enter)
        practice->enter(doc);
    NamedAnswers answers = answers_;
    ListeningPrompts prompts(answers);
    PracticeResults outcome;
    try {
        // A false result becomes the last error, prefixed, or the generic no-answer text when no
        // error was shown; a question the answers cannot settle throws UnsettledQuestion instead.
        if (!ComputeToAnswer(doc, outcome, prompts))
            return Gap(prompts.Last.empty() ? std::string(kNoAnswer) : kAbandonedPrefix + prompts.Last);
    } catch (const UnsettledQuestion& refused) {
        return Gap(OneLine(refused.what()));
    }
    // A range left on a chart that is read off means the value needed lies beyond that chart, so
    // the point gives no value at all.
    const auto unread = std::ranges::find_if(outcome.RangesLeft, [](const RangeLeft& left) { return left.range.readOff; });
    if (unread != outcome.RangesLeft.end())
        return Gap(unread->range.reason + std::string(kNotReached));
    // Other ranges left, or a check that disagrees, keep the values but mark the point as warned.
    ProbeOutcome point{{}, !outcome.RangesLeft.empty() || std::ranges::any_of(outcome.Checks, Disagrees), {}};
    for (const DocumentResult& result : results_) {
        const double value = result.value(doc, outcome);
        // A point can carry values and a gap together: each non-finite result is named in the gap,
        // after the prefix and then after commas.
        point.values.push_back(std::isfinite(value) ? value : kNone);
        if (!std::isfinite(value))
            point.gap += (point.gap.empty() ? kResultUndefined + std::string(": ") : std::string(", ")) + result.info.name;
    }
    return point;
}

} // namespace qor
