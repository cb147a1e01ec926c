/*
 * Lists the results of a practice by its code. Each entry pairs the result's info with a function
 * that reads the value from a document and its computed results. Bind builds these functions from
 * a table of ResultField entries and member pointers to the practice's block in CQORDoc and in
 * PracticeResults.
 */
#include "study/document_results.h"

#include "document/CQORDoc.h"
#include "report/practice_results.h"

namespace qor {

namespace {

template <class Input, class Results, std::size_t N>
std::vector<DocumentResult> Bind(const ResultField<Input, Results> (&fields)[N], Input CQORDoc::*input,
                                 Results PracticeResults::*results)
{
    std::vector<DocumentResult> bound;
    for (const ResultField<Input, Results>& field : fields)
        bound.push_back({field.info, [field, input, results](const CQORDoc& doc, const PracticeResults& r) {
                             return field.Read(doc.*input, r.*results);
                         }});
    return bound;
}

} // namespace

std::vector<DocumentResult> DocumentResultsOf(int code)
{
    using R = PracticeResults;
    switch (code) {
    case 0:
        return Bind(kFlatSurfaceResults, &CQORDoc::FlatSurface, &R::FlatSurface);
    case 1:
        return Bind(kRadiationResults, &CQORDoc::Radiation, &R::Radiation);
    case 2:
        return Bind(kBoltedJointResults, &CQORDoc::BoltedJoint, &R::BoltedJoint);
    case 3:
        return Bind(kPipeFlowResults, &CQORDoc::PipeFlow, &R::PipeFlow);
    case 4:
        return Bind(kCoolingChoiceResults, &CQORDoc::CoolingChoice, &R::CoolingChoice);
    case 5:
        return Bind(kSealedCaseApproxResults, &CQORDoc::SealedCaseApprox, &R::SealedCaseApprox);
    case 6:
        return Bind(kSealedCaseCharResults, &CQORDoc::SealedCaseChar, &R::SealedCaseChar);
    case 7:
        return Bind(kForcedVentilationResults, &CQORDoc::ForcedVentilation, &R::ForcedVentilation);
    case 8:
        return Bind(kPerforatedCaseResults, &CQORDoc::PerforatedCase, &R::PerforatedCase);
    case 9:
        return Bind(kCalorimetryResults, &CQORDoc::Calorimetry, &R::Calorimetry);
    case 10:
        return Bind(kRadiatorResults, &CQORDoc::Radiator, &R::Radiator);
    case 11:
        return Bind(kResistanceConversionResults, &CQORDoc::ResistanceConversion, &R::ResistanceConversion);
    case 100:
        return Bind(kCapacitorTaskResults, &CQORDoc::CapacitorTask, &R::CapacitorTask);
    // An unknown code gives an empty list, which FindResults returns as is when no keys are given
    // and reports as a missing key otherwise.
    default:
        return {};
    }
}

} // namespace qor
