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

} // namespace

std::vector<DocumentField> DocumentFieldsOf(int code)
{
    switch (code) {
    case 0:
        return Bind(kFlatSurfaceFields, &CQORDoc::FlatSurface);
    case 1:
        return Bind(kRadiationFields, &CQORDoc::Radiation);
    case 11:
        return Bind(kResistanceConversionFields, &CQORDoc::ResistanceConversion);
    default:
        return {};
    }
}

} // namespace qor
