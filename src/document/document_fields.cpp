/*
 * Binds each calculation's field table to the document. Every field gets its description, an
 * accessor to its number inside that calculation's input record in the document, and a test of
 * whether the current choices take it. Most calculations take every field as declared. Radiation,
 * pipe flow, resistance conversion and the cooling choice's element groups decide field by field
 * from the record. The per-code switches pick the table, the record member and the taking rule.
 */
#include "document/document_fields.h"

#include "document/CQORDoc.h"
#include "practices/radiation/radiation.h"

namespace qor {

namespace {

// How a calculation takes one of its fields, given its input record: as declared, as its
// choices make it, or not at all.
template <typename Input>
using Taking = std::optional<FieldInfo> (*)(const Input&, double Input::*, const FieldInfo&);

template <typename Input>
std::optional<FieldInfo> AsDeclared(const Input&, double Input::*, const FieldInfo& declared)
{
    return declared;
}

template <typename Input, std::size_t N>
std::vector<DocumentField> Bind(const InputField<Input> (&fields)[N], Input CQORDoc::*input,
                                Taking<Input> taking = AsDeclared<Input>)
{
    // The taking lambda reads the record anew on each call, so a mode changed in the document
    // changes what is taken without rebinding.
    std::vector<DocumentField> bound;
    for (const InputField<Input>& field : fields)
        bound.push_back({field.info,
                         [input, member = field.value](CQORDoc& doc) -> double& { return (doc.*input).*member; },
                         [input, taking, member = field.value, info = field.info](const CQORDoc& doc) {
                             return taking(doc.*input, member, info);
                         }});
    return bound;
}

// The second body takes no part in radiation into the medium.
std::optional<FieldInfo> RadiationTaking(const RadiationInput& in, double RadiationInput::*member,
                                         const FieldInfo& declared)
{
    // The case test comes first: for radiation into the medium, d2 is left out whatever SizeMode
    // is.
    if (member == &RadiationInput::d2 && in.RadiationCase == kIntoMedium)
        return std::nullopt;
    // Both diameters take the description SizeField gives for the size mode rather than the
    // declared one.
    if (member == &RadiationInput::d1 || member == &RadiationInput::d2)
        return SizeField(member, in.SizeMode);
    return declared;
}

// The flow or the velocity, as the mode says.
std::optional<FieldInfo> PipeFlowTaking(const PipeFlowInput& in, double PipeFlowInput::*member,
                                        const FieldInfo& declared)
{
    const bool velocity = in.FlowMode == kVelocityGiven;
    // A given velocity leaves G out; any other mode leaves w_in out and takes G.
    if ((member == &PipeFlowInput::G && velocity) || (member == &PipeFlowInput::w_in && !velocity))
        return std::nullopt;
    return declared;
}

// The resistances of the network converted from.
std::optional<FieldInfo> ResistanceTaking(const ResistanceConversionInput& in,
                                          double ResistanceConversionInput::*member, const FieldInfo& declared)
{
    using In = ResistanceConversionInput;
    const bool star = member == &In::R1 || member == &In::R2 || member == &In::R3;
    // Kind 0 takes R1 to R3 and leaves the other resistances out, and kind 1 does the reverse. Any
    // other kind takes none of them.
    return in.ConversionKind == (star ? 0 : 1) ? std::optional(declared) : std::nullopt;
}

// The rows of the kinds hold their fields in an array of groups; an absent kind takes no part.
template <typename Value>
BoundField<Value> GroupField(std::size_t kind, const FieldInfo& info, Value ElementGroup::*member)
{
    // Each kind indexes Groups, so Groups needs an entry for every kind in kElementGroupFields.
    return {info, [kind, member](CQORDoc& doc) -> Value& { return doc.CoolingChoice.Groups[kind].*member; },
            [kind, info](const CQORDoc& doc) {
                return doc.CoolingChoice.Groups[kind].Enabled ? std::optional(info) : std::nullopt;
            }};
}

std::vector<DocumentField> CoolingChoiceFields()
{
    // The choice's own fields come first, then power and volume for each kind in turn, so a kind's
    // two fields sit together.
    std::vector<DocumentField> bound = Bind(kCoolingChoiceFields, &CQORDoc::CoolingChoice);
    for (std::size_t kind = 0; kind < kElementGroupFields.size(); ++kind) {
        bound.push_back(GroupField(kind, kElementGroupFields[kind].power, &ElementGroup::Power));
        bound.push_back(GroupField(kind, kElementGroupFields[kind].volume, &ElementGroup::Volume));
    }
    return bound;
}

DocumentCount Count(const FieldInfo& info, int& (*value)(CQORDoc&))
{
    // A count bound this way has no taking rule and is always taken.
    return {info, value, [info](const CQORDoc&) { return std::optional(info); }};
}

} // namespace

std::vector<DocumentField> DocumentFieldsOf(int code)
{
    // Codes 0 to 11 and 100 have tables; any other code yields no fields.
    switch (code) {
    case 0:
        return Bind(kFlatSurfaceFields, &CQORDoc::FlatSurface);
    case 1:
        return Bind(kRadiationFields, &CQORDoc::Radiation, RadiationTaking);
    case 2:
        return Bind(kBoltedJointFields, &CQORDoc::BoltedJoint);
    case 3:
        return Bind(kPipeFlowFields, &CQORDoc::PipeFlow, PipeFlowTaking);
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
        return Bind(kResistanceConversionFields, &CQORDoc::ResistanceConversion, ResistanceTaking);
    case 100:
        return Bind(kCapacitorTaskFields, &CQORDoc::CapacitorTask);
    default:
        return {};
    }
}

std::vector<DocumentCount> DocumentCountsOf(int code)
{
    switch (code) {
    // The board count comes first, then one count per kind, each taken only while its group is
    // enabled.
    case 4: {
        std::vector<DocumentCount> counts{
            Count(kBoardCountField, [](CQORDoc& doc) -> int& { return doc.CoolingChoice.BoardCount; })};
        for (std::size_t kind = 0; kind < kElementGroupFields.size(); ++kind)
            counts.push_back(GroupField(kind, kElementGroupFields[kind].count, &ElementGroup::Count));
        return counts;
    }
    case 7:
        return {Count(kPartCountField, [](CQORDoc& doc) -> int& { return doc.ForcedVentilation.m; })};
    default:
        return {};
    }
}

} // namespace qor
