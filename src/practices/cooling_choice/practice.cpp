/*
 * Puts practice 5 in the registry: its code, catalogue section, titles, the example loader, report
 * and file-block functions, its one question, the fields and counts bound to the document, and the
 * calculation. Counts are bound apart from the real-valued fields because they are whole numbers.
 */
#include "document/calculation.h"
#include "practices/cooling_choice/cooling_choice.h"

namespace qor {

namespace {

// The only question LookupPressureFactor can ask, with the text shown for the accepted factor.
constexpr QuestionInfo kQuestions[] = {
    {kPressureFactorQuestion, "pressure factor Kp for a pressure beyond the table",
     "Принят коэффициент давления Kp ="},
};

// The rows of the kinds hold their fields in an array of groups; an absent kind takes no part.
template <typename Value>
BoundField<Value> GroupField(std::size_t kind, const FieldInfo& info, Value ElementGroup::*member)
{
    // The first callback reaches the member inside Groups[kind]. The second yields the field info
    // only while that group's Enabled is nonzero, and nothing otherwise.
    return {info,
            [kind, member](CQORDoc& doc) -> Value& { return doc.In<CoolingChoiceInput>().Groups[kind].*member; },
            [kind, info](const CQORDoc& doc) {
                return doc.In<CoolingChoiceInput>().Groups[kind].Enabled ? std::optional(info) : std::nullopt;
            }};
}

std::vector<DocumentField> CoolingChoiceFields()
{
    // The case, temperature and pressure fields come first, then each kind's power and volume.
    std::vector<DocumentField> bound = BindFields<CoolingChoiceInput>(kCoolingChoiceFields);
    for (std::size_t kind = 0; kind < kElementGroupFields.size(); ++kind) {
        bound.push_back(GroupField(kind, kElementGroupFields[kind].power, &ElementGroup::Power));
        bound.push_back(GroupField(kind, kElementGroupFields[kind].volume, &ElementGroup::Volume));
    }
    return bound;
}

std::vector<DocumentCount> CoolingChoiceCounts()
{
    // Counts start with the board count, then each kind's element count, bound through the same
    // group rule.
    std::vector<DocumentCount> counts{BindCount(kBoardCountField, &CoolingChoiceInput::BoardCount)};
    for (std::size_t kind = 0; kind < kElementGroupFields.size(); ++kind)
        counts.push_back(GroupField(kind, kElementGroupFields[kind].count, &ElementGroup::Count));
    return counts;
}

} // namespace

PracticeEntry CoolingChoicePractice()
{
    PracticeEntry entry{kCoolingChoiceCode, CatalogueSection::General,
                        "5 - Выбор способа охлаждения на ранней стадии конструирования (перфорированный корпус)",
                        "Практика 5. Ввод исходных данных", LoadCoolingChoiceExample, ReportCoolingChoice,
                        StoreCoolingChoiceBlock, LoadCoolingChoiceBlock};
    entry.questions = kQuestions;
    entry.fields = CoolingChoiceFields();
    entry.counts = CoolingChoiceCounts();
    // The calculation pairs ComputeCoolingChoice with the input fields and the result
    // descriptions.
    BindCalculation(entry, Calculation<CoolingChoiceInput, CoolingChoiceResults>{
        .compute = ComputeCoolingChoice,
        .fields = kCoolingChoiceFields,
        .results = kCoolingChoiceResults});
    return entry;
}

} // namespace qor
