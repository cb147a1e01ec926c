#include "document/document_fields.h"

#include "document/CQORDoc.h"

namespace qor {

namespace {

template <typename Input, std::size_t N>
std::vector<DocumentField> Bind(const InputField<Input> (&fields)[N], Input CQORDoc::*input)
{
    std::vector<DocumentField> bound;
    for (const InputField<Input>& field : fields)
        bound.push_back({field.info, [input, member = field.value](CQORDoc& doc) -> double& {
                             return (doc.*input).*member;
                         }});
    return bound;
}

// The kinds' rows hold their fields in an array of groups.
std::vector<DocumentField> CoolingChoiceFields()
{
    std::vector<DocumentField> bound = Bind(kCoolingChoiceFields, &CQORDoc::CoolingChoice);
    for (std::size_t kind = 0; kind < kElementGroupFields.size(); ++kind) {
        const auto group = [kind](CQORDoc& doc) -> ElementGroup& { return doc.CoolingChoice.Groups[kind]; };
        bound.push_back({kElementGroupFields[kind].power, [group](CQORDoc& doc) -> double& { return group(doc).Power; }});
        bound.push_back({kElementGroupFields[kind].volume, [group](CQORDoc& doc) -> double& { return group(doc).Volume; }});
    }
    return bound;
}

} // namespace

std::vector<DocumentField> DocumentFieldsOf(int code)
{
    switch (code) {
    case 0:
        return Bind(kFlatSurfaceFields, &CQORDoc::FlatSurface);
    case 1:
        return Bind(kRadiationFields, &CQORDoc::Radiation);
    case 2:
        return Bind(kBoltedJointFields, &CQORDoc::BoltedJoint);
    case 3:
        return Bind(kPipeFlowFields, &CQORDoc::PipeFlow);
    case 4:
        return CoolingChoiceFields();
    case 5:
        return Bind(kSealedCaseApproxFields, &CQORDoc::SealedCaseApprox);
    case 6:
        return Bind(kSealedCaseCharFields, &CQORDoc::SealedCaseChar);
    case 7:
        return Bind(kForcedVentilationFields, &CQORDoc::ForcedVentilation);
    case 8:
        return Bind(kPerforatedCaseFields, &CQORDoc::PerforatedCase);
    case 9:
        return Bind(kCalorimetryFields, &CQORDoc::Calorimetry);
    case 10:
        return Bind(kRadiatorFields, &CQORDoc::Radiator);
    case 11:
        return Bind(kResistanceConversionFields, &CQORDoc::ResistanceConversion);
    case 100:
        return Bind(kCapacitorTaskFields, &CQORDoc::CapacitorTask);
    default:
        return {};
    }
}

} // namespace qor
