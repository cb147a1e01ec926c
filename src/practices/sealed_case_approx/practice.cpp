/*
 * Registers practice 6. Its catalogue entry ties together the example loader, the report and the
 * file-block handlers. It then binds the computation, whose answer is reached once
 * SealedCaseApproxSettled holds.
 */
#include "document/calculation.h"
#include "practices/sealed_case_approx/sealed_case_approx.h"

namespace qor {

namespace {

constexpr QuestionInfo kQuestions[] = {
    kSearchNoticeInfo,
};

} // namespace

PracticeEntry SealedCaseApproxPractice()
{
    PracticeEntry entry{kSealedCaseApproxCode, CatalogueSection::General,
                        "6 - Расчет температуры герметичного корпуса, размещенного в  неограниченной среде. "
                        "(Метод последовательных приближений).",
                        "Практика 6. Ввод исходных данных", LoadSealedCaseApproxExample, ReportSealedCaseApprox,
                        StoreSealedCaseApproxBlock, LoadSealedCaseApproxBlock};
    // The entry is staged: each continue command computes the next approximation from the results
    // of the previous one.
    entry.staged = true;
    entry.endsAtAnswer = true;
    entry.questions = kQuestions;
    BindCalculation(entry, Calculation<SealedCaseApproxInput, SealedCaseApproxResults>{
        .compute = ComputeSealedCaseApprox,
        .fields = kSealedCaseApproxFields,
        .results = kSealedCaseApproxResults,
        .answered = SealedCaseApproxSettled});
    return entry;
}

} // namespace qor
