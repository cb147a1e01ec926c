// A tolerance analysis of 100 000 samples of each calculation's example: its first input that
// has a value spread ±5 %, on every core; the fastest of three runs, against the second it
// should take at most.
#include "document/CQORDoc.h"
#include "document/practice_registry.h"
#include "practices/radiator/radiator.h"
#include "study/tolerance.h"

#include <algorithm>
#include <chrono>
#include <iomanip>
#include <iostream>

namespace {

using Clock = std::chrono::steady_clock;

// Each of the three runs asks for this many samples; the "with result" column prints how many of
// them the analysis reports as computed.
constexpr std::size_t kSamples = 100000;
constexpr double kBudget = 1000; // ms
constexpr int kRepeats = 3;

// Picks the first field of the calculation whose example value is in its domain, above zero and
// taken, and spreads it ±5 %; `!(value > 0)` also turns away a NaN. Without such a field it gives
// nullopt and the calculation is left out of the table.
std::optional<qor::ToleranceRequest> RequestFor(qor::CQORDoc& doc)
{
    for (const qor::DocumentField& field : qor::DocumentFieldsOf(doc.PracticeType)) {
        const double value = field.value(doc);
        if (!qor::InDomain(field.info, value) || !(value > 0) || !field.taken(doc))
            continue;
        qor::ToleranceRequest request;
        // One tolerance only, on that field, in percent with 5 as the spread.
        request.tolerances = {{field.info.key, qor::ToleranceKind::Percent, 5, 0}};
        request.samples = kSamples;
        // The radiator's example needs a larger base than its dialogs open with.
        if (doc.PracticeType == qor::kRadiatorCode)
            request.answers = {"L1=80", "L2=125", "type=1", "profile=9"};
        return request;
    }
    return std::nullopt;
}

} // namespace

int main()
{
    std::cout << "calculation  input      samples  with result  ms (fastest of " << kRepeats << ")\n";
    bool within = true;
    for (const qor::PracticeEntry& practice : qor::PracticeRegistry()) {
        qor::CQORDoc doc;
        doc.PracticeType = practice.code;
        practice.loadExample(doc);
        const auto request = RequestFor(doc);
        if (!request)
            continue;
        auto setup = qor::MakeToleranceSetup(doc, *request);
        // A calculation whose setup comes back as something other than a ToleranceSetup is left
        // out without a line.
        if (!std::holds_alternative<qor::ToleranceSetup>(setup))
            continue;
        double best = 1e300;
        std::size_t computed = 0;
        // Every run is timed, the first included; `computed` keeps the count of the last run.
        for (int i = 0; i < kRepeats; ++i) {
            const auto start = Clock::now();
            const qor::ToleranceAnalysis analysis = qor::RunTolerance(std::get<qor::ToleranceSetup>(setup), *request);
            best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            computed = analysis.computed;
        }
        // `within` decides only the closing line; the exit status stays 0 either way.
        within = within && best <= kBudget;
        std::cout << std::setw(11) << qor::CodeNumber(practice.code) << "  " << std::setw(9) << std::left
                  << request->tolerances.front().field << std::right << std::setw(9) << kSamples << std::setw(13)
                  << computed << std::setw(10) << std::fixed << std::setprecision(1) << best
                  << (best <= kBudget ? "" : "  over 1 s") << '\n';
    }
    std::cout << (within ? "every calculation within 1 s\n" : "some calculation over 1 s\n");
    return 0;
}
