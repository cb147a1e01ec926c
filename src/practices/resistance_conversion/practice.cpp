/*
 * Registers practice 12: its catalogue entry, title, example, report and file-block handlers. It
 * also binds a calculation that joins the compute function, the input and result tables, and a
 * rule for which inputs take part.
 */
#include "document/calculation.h"
#include "practices/resistance_conversion/resistance_conversion.h"

namespace qor {

namespace {

// The resistances of the network converted from.
std::optional<FieldInfo> ResistanceTaking(const ResistanceConversionInput& in,
                                          double ResistanceConversionInput::*member, const FieldInfo& declared)
{
    using In = ResistanceConversionInput;
    // An input takes part only if it belongs to the network converted from. With kind 1, R12 keeps
    // its declared field and R1 gets nullopt. With a kind that is neither 0 nor 1, no input takes
    // part.
    const bool star = member == &In::R1 || member == &In::R2 || member == &In::R3;
    return in.ConversionKind == (star ? 0 : 1) ? std::optional(declared) : std::nullopt;
}

} // namespace

PracticeEntry ResistanceConversionPractice()
{
    PracticeEntry entry{kResistanceConversionCode, CatalogueSection::General,
                        "12 - Преобразование тепловых сопротивлений.",
                        "Практика 12. Ввод исходных данных", LoadResistanceConversionExample, ReportResistanceConversion,
                        StoreResistanceConversionBlock, LoadResistanceConversionBlock};
    BindCalculation(entry, Calculation<ResistanceConversionInput, ResistanceConversionResults>{
        .compute = ComputeResistanceConversion,
        .fields = kResistanceConversionFields,
        .results = kResistanceConversionResults,
        .taking = ResistanceTaking});
    return entry;
}

} // namespace qor
