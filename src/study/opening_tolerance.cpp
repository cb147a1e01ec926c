/*
 * Builds the tolerance analysis a dialog starts from, and turns it into a request.
 * ToleranceInputsOf lists the inputs the document takes now. OpeningTolerance starts from the
 * remembered analysis, drops tolerances of inputs missing from that list, and replaces a result
 * that is no longer offered. Tolerances live in one string as key=text pairs joined by semicolons,
 * which JoinedTolerances writes and SplitTolerances reads. ToleranceRequestOf parses each pair's
 * text into a Tolerance and maps the stored numbers onto the request.
 */
#include "study/opening_tolerance.h"

#include "document/practice_registry.h"
#include "study/calculation_probe.h"
#include "study/tolerance_cells.h"

#include <algorithm>
#include <sstream>

namespace qor {

namespace {

std::vector<std::string> ResultKeys(const CQORDoc& doc)
{
    std::vector<std::string> keys;
    for (const DocumentResult& result : DocumentResultsOf(doc.PracticeType))
        keys.emplace_back(result.info.key);
    return keys;
}

} // namespace

std::vector<ToleranceInput> ToleranceInputsOf(const CQORDoc& doc)
{
    CQORDoc copy = doc; // a field is reached for writing as well
    std::vector<ToleranceInput> inputs;
    for (const DocumentField& listed : DocumentFieldsOf(doc.PracticeType))
        if (auto found = FindField(doc, listed.info.key); auto* field = std::get_if<DocumentField>(&found))
            inputs.push_back({field->info, field->value(copy)});
    return inputs;
}

RememberedTolerance OpeningTolerance(const CQORDoc& doc, const RememberedTolerance* remembered)
{
    RememberedTolerance opening = remembered ? *remembered : RememberedTolerance{};
    // The code is taken from the document even when a remembered analysis is reused.
    opening.code = CodeNumber(doc.PracticeType);
    const std::vector<ToleranceInput> inputs = ToleranceInputsOf(doc);
    std::vector<ToleranceEntry> kept = SplitTolerances(opening.tolerances);
    std::erase_if(kept, [&](const ToleranceEntry& entry) {
        return std::ranges::none_of(inputs, [&](const ToleranceInput& input) { return entry.key == input.info.key; });
    });
    opening.tolerances = JoinedTolerances(kept);
    const std::vector<std::string> results = ResultKeys(doc);
    // A result that is no longer offered, or an empty one, becomes the first result key; with no
    // results at all it is emptied.
    if (std::ranges::find(results, opening.result) == results.end())
        opening.result = results.empty() ? std::string() : results.front();
    return opening;
}

ToleranceRequest ToleranceRequestOf(const RememberedTolerance& remembered)
{
    ToleranceRequest request;
    for (const ToleranceEntry& entry : SplitTolerances(remembered.tolerances)) {
        const auto cell = ToleranceOfCell(entry.key, entry.text);
        // A cell that ToleranceOfCell cannot read, or reads as no tolerance, is skipped instead of
        // failing the whole request.
        if (const auto* tolerance = std::get_if<std::optional<Tolerance>>(&cell); tolerance && *tolerance)
            request.tolerances.push_back(**tolerance);
    }
    request.spread = remembered.normal ? Spread::Normal : Spread::Uniform;
    // A negative sample count becomes 0 rather than wrapping to a huge size_t.
    request.samples = static_cast<std::size_t>(std::max(remembered.samples, 0));
    // A seed SeedOf cannot read keeps the default seed the request was built with.
    request.seed = SeedOf(remembered.seed).value_or(request.seed);
    request.result = remembered.result;
    // Only 1 and 2 make a limit, both on the analysis's own result; any other stored value leaves
    // the request without one.
    if (remembered.limit == 1 || remembered.limit == 2)
        request.limit = ResultLimit{remembered.result, remembered.limit == 1, remembered.limitValue};
    return request;
}

std::string JoinedTolerances(const std::vector<ToleranceEntry>& entries)
{
    std::string joined;
    for (const ToleranceEntry& entry : entries)
        joined += (joined.empty() ? "" : ";") + entry.key + "=" + entry.text;
    return joined;
}

std::vector<ToleranceEntry> SplitTolerances(const std::string& joined)
{
    std::vector<ToleranceEntry> entries;
    std::istringstream in(joined);
    for (std::string entry; std::getline(in, entry, ';');)
        if (const auto equals = entry.find('='); equals != std::string::npos && equals > 0)
            entries.push_back({entry.substr(0, equals), entry.substr(equals + 1)});
    return entries;
}

} // namespace qor
