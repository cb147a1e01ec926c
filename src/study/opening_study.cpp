/*
 * Picks the study a calculation's dialog starts from, and turns a remembered study back into a
 * request. OpeningStudy reads the calculation's inputs through StudyInputsOf. It keeps a
 * remembered study while that study's field is still among those inputs; otherwise it proposes one
 * from the first input with ProposedRange. JoinedNames and SplitNames carry the result keys
 * through the remembered study's single comma-separated string.
 */
#include "study/opening_study.h"

#include <algorithm>
#include <sstream>

namespace qor {

namespace {

// Empty pieces are dropped, so ",tk,,sigma," gives {"tk", "sigma"} and an empty string gives no
// names.
std::vector<std::string> SplitNames(const std::string& joined)
{
    std::vector<std::string> names;
    std::istringstream in(joined);
    for (std::string name; std::getline(in, name, ',');)
        if (!name.empty())
            names.push_back(name);
    return names;
}

} // namespace

std::vector<StudyInput> StudyInputsOf(const CQORDoc& doc)
{
    // value is handed this copy rather than the const doc, so whatever it writes never reaches the
    // caller's document.
    CQORDoc copy = doc; // a field is reached for writing as well
    std::vector<StudyInput> inputs;
    for (const DocumentField& field : DocumentFieldsOf(doc.PracticeType))
        inputs.push_back({field.info, field.value(copy)});
    return inputs;
}

StudyRange ProposedRange(double current, Domain domain)
{
    // Example: 4 gives 2 to 8; -4 gives -8 to -2, so from stays below to; 0 gives -1 to 1.
    double from = current > 0 ? current / 2 : current < 0 ? current * 2 : -1;
    double to = current > 0 ? current * 2 : current < 0 ? current / 2 : 1;
    // An end that InDomain rejects collapses onto the current value, so with both ends rejected
    // the range has no width.
    if (!InDomain(domain, from))
        from = current;
    if (!InDomain(domain, to))
        to = current;
    return {from, to, kProposedStudyPoints, StudyScale::Linear};
}

RememberedStudy OpeningStudy(const CQORDoc& doc, const RememberedStudy* remembered)
{
    const std::vector<StudyInput> inputs = StudyInputsOf(doc);
    const auto known = [&](const std::string& key) {
        return std::ranges::any_of(inputs, [&](const StudyInput& input) { return key == input.info.key; });
    };
    // A remembered study whose field is no longer one of the inputs is dropped whole, not
    // repaired.
    if (remembered && known(remembered->field))
        return *remembered;
    RememberedStudy proposed;
    proposed.code = CodeNumber(doc.PracticeType);
    // With no inputs only the code is set; field, ends and results keep RememberedStudy's
    // defaults.
    if (inputs.empty())
        return proposed;
    const StudyRange range = ProposedRange(inputs.front().current, inputs.front().info.domain);
    proposed.field = inputs.front().info.key;
    proposed.from = range.from;
    proposed.to = range.to;
    proposed.count = range.count;
    std::vector<std::string> results;
    for (const DocumentResult& result : DocumentResultsOf(doc.PracticeType))
        results.emplace_back(result.info.key);
    proposed.results = JoinedNames(results);
    return proposed;
}

StudyRequest RequestOf(const RememberedStudy& study)
{
    // The log flag alone picks the scale, and a proposed study never sets it, so proposals are
    // linear.
    const StudyRange range{study.from, study.to, study.count, study.log ? StudyScale::Logarithmic : StudyScale::Linear};
    return {study.field, range, SplitNames(study.results), {}};
}

std::string JoinedNames(const std::vector<std::string>& names)
{
    std::string joined;
    for (const std::string& name : names)
        joined += (joined.empty() ? "" : ",") + name;
    return joined;
}

} // namespace qor
