/*
 * Builds the registry entry of practice 8. It holds the catalogue text, the example loader, the
 * report and the file block, and is marked staged so the document's Stage picks a report page. The
 * part count is bound to m, and ComputeForcedVentilation is bound together with its input and
 * result tables.
 */
#include "document/calculation.h"
#include "practices/forced_ventilation/forced_ventilation.h"

namespace qor {

namespace {

constexpr QuestionInfo kQuestions[] = {
    kSearchNoticeInfo,
};

} // namespace

PracticeEntry ForcedVentilationPractice()
{
    PracticeEntry entry{kForcedVentilationCode, CatalogueSection::General,
                        "8 - Расчет температуры нагретой зоны, корпуса и воздуха выходящего из "
                        "радиоэлектронного аппарата при его общей принудительной вентиляции.",
                        "Практика 8. Ввод исходных данных", LoadForcedVentilationExample, ReportForcedVentilation,
                        StoreForcedVentilationBlock, LoadForcedVentilationBlock};
    entry.staged = true;
    entry.questions = kQuestions;
    // m is an int, so it is bound as a count and not through the real-valued field table.
    entry.counts = {BindCount(kPartCountField, &ForcedVentilationInput::m)};
    BindCalculation(entry, Calculation<ForcedVentilationInput, ForcedVentilationResults>{
        .compute = ComputeForcedVentilation,
        .fields = kForcedVentilationFields,
        .results = kForcedVentilationResults});
    return entry;
}

} // namespace qor
