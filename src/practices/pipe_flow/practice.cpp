/*
 * Builds the catalogue entry of practice 4. It gives the title, the example loader, the report and
 * the file block functions, plus the questions the computation may ask. It then binds the
 * calculation to its compute function, its fields and results, the field filter and the hook that
 * keeps the bend answer.
 */
#include "document/calculation.h"
#include "practices/pipe_flow/bend_question.h"
#include "practices/pipe_flow/pipe_flow.h"

namespace qor {

namespace {

// Each question has an id and a description. All but the bent-pipe question also carry the report
// caption that announces the accepted value.
constexpr QuestionInfo kQuestions[] = {
    kSearchNoticeInfo,
    {kLaminarFactorQuestion, "length factor of laminar flow for l/d beyond the table",
     "Принят поправочный коэффициент на длину трубы ε_l ="},
    {kTransitionalFactorQuestion, "factor K0 of transitional flow for Re beyond the table",
     "Принят коэффициент переходного режима K₀ ="},
    {kTurbulentFactorQuestion, "length factor of turbulent flow beyond the table",
     "Принят поправочный коэффициент на длину трубы ε_l ="},
    {kBentPipeQuestion, "bend question: 1 ticks \"Труба изогнута\", 0 leaves the pipe straight"},
    {kBendRadiusQuestion, "bend question: radius of a bent pipe, mm (more than 0)",
     "Принят радиус закругления трубы R, мм ="},
};

// The flow or the velocity, as the mode says.
std::optional<FieldInfo> PipeFlowTaking(const PipeFlowInput& in, double PipeFlowInput::*member,
                                        const FieldInfo& declared)
{
    // Hides G in velocity mode and w_in in flow mode, so only the quantity the mode uses is
    // offered. Every other member keeps its declared field.
    const bool velocity = in.FlowMode == kVelocityGiven;
    if ((member == &PipeFlowInput::G && velocity) || (member == &PipeFlowInput::w_in && !velocity))
        return std::nullopt;
    return declared;
}

} // namespace

PracticeEntry PipeFlowPractice()
{
    PracticeEntry entry{kPipeFlowCode, CatalogueSection::General,
                        "4 - Теплоотдача при движении жидкости в трубах.",
                        "Практика 4. Ввод исходных данных", LoadPipeFlowExample, ReportPipeFlow,
                        StorePipeFlowBlock, LoadPipeFlowBlock};
    // The entry refers to the static kQuestions table; nothing is copied.
    entry.questions = kQuestions;
    BindCalculation(entry, Calculation<PipeFlowInput, PipeFlowResults>{
        .compute = ComputePipeFlow,
        .fields = kPipeFlowFields,
        .results = kPipeFlowResults,
        .taking = PipeFlowTaking,
        .keep = KeepPipeBend});
    return entry;
}

} // namespace qor
