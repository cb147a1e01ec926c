#include "document/calculation.h"
#include "practices/radiator/chart_frames.h"
#include "practices/radiator/questions.h"
#include "practices/radiator/radiator.h"

namespace qor {

namespace {

// Each entry gives a question id, a text with the answer's range and its default when unanswered,
// and, for most, the caption used in the report; the type and material entries have no caption.
constexpr QuestionInfo kQuestions[] = {
    {kRadiatorL1Question, "base side L1, whole mm 40..80 (slider); unanswered 40",
     "Принята сторона основания радиатора L1, мм ="},
    {kRadiatorL2Question, "base side L2, whole mm 40..125 (slider); unanswered 40",
     "Принята сторона основания радиатора L2, мм ="},
    {kRadiatorDeltaQuestion, "base thickness, whole mm 1..50 (slider); unanswered 1",
     "Принята толщина основания радиатора δ, мм ="},
    {kRadiatorTypeQuestion, "radiator type: 0 plate, 1 ribbed, 2 pin; unanswered 0"},
    {kRadiatorProfileQuestion,
     "profile (chart zone) 1..12; plate needs 12, ribbed 9..11, pin 1..8; unanswered 1",
     "Принята по графику зона профиля радиатора"},
    {kRadiatorMaterialQuestion,
     "record index in the conductivity library KoifTep.mat (-1 none); unanswered 0"},
    {kRadiatorBetaQuestion,
     "beta'' read off the chart, above 0; unanswered the spreading model's value for B and Ai/A, "
     "on a further pass the beta'' that the pass before gives back",
     "Принято по графику β″ ="},
};

} // namespace

PracticeEntry RadiatorPractice()
{
    // Registers practice 11 with its catalogue title, input title and the callbacks for the
    // example, the report and the archive block.
    PracticeEntry entry{kRadiatorCode, CatalogueSection::General,
                        "11 - Подбор радиатора для охлаждения элемента РЭА в условиях свободной конвекции. "
                        "(Метод последовательных приближений).",
                        "Практика 11. Ввод исходных данных", LoadRadiatorExample, ReportRadiator,
                        StoreRadiatorBlock, LoadRadiatorBlock};
    // Marks the practice as staged and attaches the question descriptions, the example answers and
    // the chart lookup for answers.
    entry.staged = true;
    entry.questions = kQuestions;
    entry.exampleAnswers = RadiatorExampleAnswers();
    entry.chartOfAnswer = RadiatorChartOfAnswer;
    // Binds the calculation's compute function, input fields, result table and the check that
    // tells whether an answer is given.
    BindCalculation(entry, Calculation<RadiatorInput, RadiatorResults>{
        .compute = ComputeRadiator,
        .fields = kRadiatorFields,
        .results = kRadiatorResults,
        .answered = RadiatorSelected});
    return entry;
}

} // namespace qor
