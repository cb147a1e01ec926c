#include "document/calculation.h"
#include "practices/radiation/radiation.h"

namespace qor {

namespace {

// The second body takes no part in radiation into the medium; the sizes are read as the size
// mode says.
std::optional<FieldInfo> RadiationTaking(const RadiationInput& in, double RadiationInput::*member,
                                         const FieldInfo& declared)
{
    if (member == &RadiationInput::d2 && in.RadiationCase == kIntoMedium)
        return std::nullopt;
    if (member == &RadiationInput::d1 || member == &RadiationInput::d2)
        return SizeField(member, in.SizeMode);
    return declared;
}

} // namespace

PracticeEntry RadiationPractice()
{
    PracticeEntry entry{kRadiationCode, CatalogueSection::General,
                        "2 - Перенос тепла излучением.",
                        "Практика 2. Ввод исходных данных", LoadRadiationExample, ReportRadiation,
                        StoreRadiationBlock, LoadRadiationBlock};
    BindCalculation(entry, Calculation<RadiationInput, RadiationResults>{
        .compute = ComputeRadiation,
        .fields = kRadiationFields,
        .results = kRadiationResults,
        .taking = RadiationTaking});
    return entry;
}

} // namespace qor
