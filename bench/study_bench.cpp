// How long a study of 1 000 points of each calculation takes, and what one point costs against
// one bare computation of the same calculation on a document kept between computations (no copy
// of the document). Prints both for every calculation and the worst; the aim is at most 50 ms
// for a study.
#include "document/CQORDoc.h"
#include "document/practice_registry.h"
#include "document/silent_prompts.h"
#include "study/study.h"

#include <algorithm>
#include <chrono>
#include <iomanip>
#include <iostream>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPoints = 1000;
constexpr int kRepeats = 5;
// The radiator's example needs a larger base than its dialogs open with, and a plate zone.
const std::vector<std::string> kAnswers{"L1=80", "L2=125", "profile=12"};

// The least of a few timings, in milliseconds.
template <class Work>
double Fastest(Work work)
{
    double best = 1e300;
    for (int i = 0; i < kRepeats; ++i) {
        const auto start = Clock::now();
        work();
        best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return best;
}

qor::CQORDoc Example(const qor::PracticeEntry& practice)
{
    qor::CQORDoc doc;
    doc.PracticeType = practice.code;
    practice.loadExample(doc);
    return doc;
}

// The first input the example gives a value in its domain: ½ to 1½ times that value.
std::optional<qor::StudyRequest> RequestFor(qor::CQORDoc& doc)
{
    for (const qor::DocumentField& field : qor::DocumentFieldsOf(doc.PracticeType)) {
        const double value = field.value(doc);
        if (qor::InDomain(field.info, value) && value > 0 && field.taken(doc))
            return qor::StudyRequest{field.info.key, {value / 2, value * 1.5, kPoints, qor::StudyScale::Linear}, {}, kAnswers};
    }
    return std::nullopt;
}

double BareCompute(qor::CQORDoc doc)
{
    qor::NamedAnswers answers;
    for (const std::string& answer : kAnswers)
        answers.Add(answer);
    qor::SilentPrompts prompts(answers);
    return Fastest([&] {
               for (int i = 0; i < kPoints; ++i) {
                   doc.Stage = 0;
                   doc.Continued = 0;
                   qor::PracticeResults outcome;
                   qor::ComputeToAnswer(doc, outcome, prompts);
               }
           }) /
           kPoints;
}

} // namespace

int main()
{
    double worst = 0;
    double worstRatio = 0;
    std::cout << std::fixed << std::setprecision(3);
    for (const qor::PracticeEntry& practice : qor::PracticeRegistry()) {
        qor::CQORDoc doc = Example(practice);
        const std::optional<qor::StudyRequest> request = RequestFor(doc);
        if (!request)
            continue;
        const auto made = qor::MakeEvaluator(doc, *request);
        const qor::StudyEvaluator& evaluator = std::get<qor::StudyEvaluator>(made);
        const double study = Fastest([&] { qor::RunStudy(evaluator, request->range); });
        const double ratio = study / kPoints / BareCompute(doc);
        worst = std::max(worst, study);
        worstRatio = std::max(worstRatio, ratio);
        std::cout << "calculation " << std::setw(3) << practice.code << "  study of " << kPoints << " points over "
                  << std::setw(8) << request->field << ": " << std::setw(8) << study << " ms, a point costs "
                  << std::setw(6) << ratio << " bare computations\n";
    }
    std::cout << "worst study: " << worst << " ms (aim: at most 50 ms); worst point: " << worstRatio
              << " bare computations\n";
    return worst <= 50 ? 0 : 1;
}
