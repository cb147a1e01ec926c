/*
 * Registers practice 7 in the catalogue with its code, section, title and caption, and with its
 * example, report and archive handlers. BindCalculation ties the typed compute to the input and
 * result fields and to three hooks. The keep hook stores each stage's point into the input, enter
 * restarts from the first step, and answered tells when the chart has been read.
 */
#include "document/calculation.h"
#include "practices/sealed_case_char/sealed_case_char.h"

namespace qor {

namespace {

constexpr QuestionInfo kQuestions[] = {
    kSearchNoticeInfo,
};

} // namespace

PracticeEntry SealedCaseCharPractice()
{
    // The caption repeats kCaption of the input page, so the two must be changed together.
    PracticeEntry entry{kSealedCaseCharCode, CatalogueSection::General,
                        "7 - Расчет температуры герметичного корпуса, размещенного в неограниченной среде. "
                        "(Метод тепловых характеристик).",
                        "Практика 7. Ввод исходных данных", LoadSealedCaseCharExample, ReportSealedCaseChar,
                        StoreSealedCaseCharBlock, LoadSealedCaseCharBlock};
    // The entry is staged: the continue command moves through the stages that
    // ComputeSealedCaseChar handles.
    entry.staged = true;
    entry.questions = kQuestions;
    BindCalculation(entry, Calculation<SealedCaseCharInput, SealedCaseCharResults>{
        .compute = ComputeSealedCaseChar,
        .fields = kSealedCaseCharFields,
        .results = kSealedCaseCharResults,
        .keep = KeepCharacteristicPoint,
        .enter = StartFromFirstStep,
        .answered = SealedCaseCharDrawn});
    return entry;
}

} // namespace qor
