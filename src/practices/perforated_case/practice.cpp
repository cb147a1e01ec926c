/*
 * Registers the perforated-case practice. Its entry binds the catalogue title, the dialog caption,
 * the example loader, the report, and the file store and load handlers. It also binds the
 * computation together with its input and result field tables.
 */
#include "document/calculation.h"
#include "practices/perforated_case/perforated_case.h"

namespace qor {

namespace {

// The only question declared for this practice is kSearchNoticeInfo.
constexpr QuestionInfo kQuestions[] = {
    kSearchNoticeInfo,
};

} // namespace

PracticeEntry PerforatedCasePractice()
{
    PracticeEntry entry{kPerforatedCaseCode, CatalogueSection::General,
                        "9 - Расчет средне поверхностных температур нагретой зоны и корпуса с "
                        "перфорированным корпусом и горизонтально ориентированным шасси в условиях "
                        "естественной конвекции.",
                        "Практика 9. Ввод исходных данных", LoadPerforatedCaseExample, ReportPerforatedCase,
                        StorePerforatedCaseBlock, LoadPerforatedCaseBlock};
    entry.questions = kQuestions;
    // BindCalculation attaches ComputePerforatedCase to the entry, together with the input and
    // result field tables.
    BindCalculation(entry, Calculation<PerforatedCaseInput, PerforatedCaseResults>{
        .compute = ComputePerforatedCase,
        .fields = kPerforatedCaseFields,
        .results = kPerforatedCaseResults});
    return entry;
}

} // namespace qor
