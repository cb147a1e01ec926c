/*
 * Builds the Question records for each stage of the calculation and turns answers back into
 * values. Each slider answer is a clamped AskedValue between its range ends. The question's shown
 * numbers carry the values its dialog displays, such as contact area, overheat and heat flux. The
 * material question also stores the library's names and values, so RecordsOf can rebuild the
 * records from the question alone.
 */
#include "practices/radiator/questions.h"

#include "materials/material_library.h"

namespace qor {

namespace {

// The opening value is what an unanswered question gives; Clamped keeps any answer within the
// range ends.
AskedValue Slider(const char* name, int opening, SliderRange range)
{
    return {name, static_cast<double>(opening), AnswerFit::Clamped, static_cast<double>(range.min),
            static_cast<double>(range.max)};
}

} // namespace

Question BaseQuestion(double contactArea)
{
    // A default-built RadiatorBase gives the opening L1, L2 and δ.
    const RadiatorBase opening;
    return {kRadiatorBaseQuestion,
            QuestionKind::Choice,
            {Slider(kRadiatorL1Question, opening.L1, kL1Range), Slider(kRadiatorL2Question, opening.L2, kL2Range),
             Slider(kRadiatorDeltaQuestion, opening.delta, kDeltaRange)},
            {contactArea},
            {}};
}

RadiatorBase BaseOf(const std::vector<double>& answer)
{
    // Reads L1, L2 and δ in that order, truncating each to whole millimetres; at throws if fewer
    // than three values are given.
    return {static_cast<int>(answer.at(0)), static_cast<int>(answer.at(1)), static_cast<int>(answer.at(2))};
}

Question TypeQuestion(double overheat, double heatFlux)
{
    // Type ranges over 0..2 and opens at 0.
    return {kRadiatorTypeQuestion, QuestionKind::Choice, {Slider(kRadiatorTypeQuestion, 0, {0, 2})},
            {overheat, heatFlux}, {}};
}

Question ProfileQuestion(double overheat, double alpha)
{
    return {kRadiatorProfileQuestion, QuestionKind::Choice, {Slider(kRadiatorProfileQuestion, 1, {1, 12})},
            {overheat, alpha}, {}};
}

Question MaterialQuestion(const std::vector<MaterialRecord>& records)
{
    // A Listed answer runs from 0 to size − 1, so an empty library gives a range of 0..−1.
    Question question{kRadiatorMaterialQuestion,
                      QuestionKind::Choice,
                      {{kRadiatorMaterialQuestion, 0, AnswerFit::Listed, 0, static_cast<double>(records.size()) - 1}},
                      {},
                      {}};
    for (const MaterialRecord& record : records) {
        question.items.push_back(record.name);
        question.shown.push_back(record.value);
    }
    return question;
}

std::vector<MaterialRecord> RecordsOf(const Question& question)
{
    std::vector<MaterialRecord> records;
    // Stops at the shorter of the two lists, so a name without a value is dropped.
    for (std::size_t i = 0; i < question.items.size() && i < question.shown.size(); ++i)
        records.push_back({question.items[i], question.shown[i]});
    return records;
}

Question BetaQuestion(double B, double areaRatio, double proposed)
{
    // A Reading question opens at the proposed β and gives no range; B and the area ratio go into
    // shown.
    return {kRadiatorBetaQuestion, QuestionKind::Reading, {{kRadiatorBetaQuestion, proposed}}, {B, areaRatio}, {}};
}

} // namespace qor
