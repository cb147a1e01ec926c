// A study of 100 000 points of each calculation computed one point after another and on every
// core (the fastest of three runs each), with the speed-up, and a check that both give the same
// points bit for bit. Exits with 1 when a point differs.
#include "document/CQORDoc.h"
#include "document/practice_registry.h"
#include "practices/radiator/radiator.h"
#include "study/study.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPoints = 100000;
// The radiator's example needs a larger base than its dialogs open with, and a plate zone; a
// study passes the answers given in its own calculation only.
std::vector<std::string> AnswersOf(qor::PracticeCode code)
{
    if (code == qor::kRadiatorCode)
        return {"L1=80", "L2=125", "profile=12"};
    return {};
}

constexpr int kRepeats = 3;

// The least of a few timings of the work, in milliseconds (the machine's other work only ever
// adds), and what the work gave; freeing it is not timed.
template <class Work>
auto Fastest(Work work, double& best)
{
    best = 1e300;
    auto made = work();
    for (int i = 0; i < kRepeats; ++i) {
        const auto start = Clock::now();
        auto again = work();
        best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        made = std::move(again);
    }
    return made;
}

// The first input the example gives a value in its domain, from ½ to 1½ times that value.
std::optional<qor::StudyRequest> RequestFor(qor::CQORDoc& doc)
{
    for (const qor::DocumentField& field : qor::DocumentFieldsOf(doc.PracticeType)) {
        const double value = field.value(doc);
        if (qor::InDomain(field.info, value) && value > 0 && field.taken(doc))
            return qor::StudyRequest{field.info.key, {value / 2, value * 1.5, kPoints, qor::StudyScale::Linear}, {},
                                     AnswersOf(doc.PracticeType)};
    }
    return std::nullopt;
}

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool SamePoints(const std::vector<qor::StudyPoint>& serial, const std::vector<qor::StudyPoint>& parallel)
{
    if (serial.size() != parallel.size())
        return false;
    for (std::size_t i = 0; i < serial.size(); ++i) {
        const qor::StudyPoint& a = serial[i];
        const qor::StudyPoint& b = parallel[i];
        if (!SameBits(a.input, b.input) || a.warned != b.warned || a.values.size() != b.values.size())
            return false;
        for (std::size_t j = 0; j < a.values.size(); ++j)
            if (!SameBits(a.values[j], b.values[j]))
                return false;
    }
    return true;
}

} // namespace

int main()
{
    bool same = true;
    double serialTotal = 0;
    double parallelTotal = 0;
    std::cout << std::fixed << std::setprecision(0) << "cores: " << std::thread::hardware_concurrency() << '\n';
    for (const qor::PracticeEntry& practice : qor::PracticeRegistry()) {
        qor::CQORDoc doc;
        doc.PracticeType = practice.code;
        practice.loadExample(doc);
        const std::optional<qor::StudyRequest> request = RequestFor(doc);
        if (!request)
            continue;
        const auto made = qor::MakeEvaluator(doc, *request);
        const qor::StudyEvaluator& evaluator = std::get<qor::StudyEvaluator>(made);
        double serialMs = 0;
        const std::vector<qor::StudyPoint> serial = Fastest(
            [&] {
                std::vector<qor::StudyPoint> points;
                for (const double input : qor::StudyValues(request->range))
                    points.push_back(evaluator.At(input));
                return points;
            },
            serialMs);
        double parallelMs = 0;
        const qor::Study study = Fastest([&] { return qor::RunStudy(evaluator, request->range); }, parallelMs);
        const bool matches = SamePoints(serial, study.points);
        same = same && matches;
        serialTotal += serialMs;
        parallelTotal += parallelMs;
        std::cout << "calculation " << std::setw(3) << practice.code << "  " << kPoints << " points over "
                  << std::setw(8) << request->field << ": one after another " << std::setw(6) << serialMs
                  << " ms, on every core " << std::setw(6) << parallelMs << " ms, " << std::setprecision(2)
                  << serialMs / parallelMs << "x" << std::setprecision(0) << (matches ? "" : "  POINTS DIFFER")
                  << '\n';
    }
    std::cout << "all: one after another " << serialTotal << " ms, on every core " << parallelTotal << " ms, "
              << std::setprecision(2) << serialTotal / parallelTotal << "x; points "
              << (same ? "identical" : "DIFFER") << '\n';
    return same ? 0 : 1;
}
