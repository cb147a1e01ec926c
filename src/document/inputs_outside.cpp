#include "document/inputs_outside.h"

#include "document/CQORDoc.h"
#include "document/document_fields.h"

#include <optional>

namespace qor {

namespace {

// The field as the document's calculation takes it, when the value lies outside it.
template <typename Value>
std::optional<FieldInfo> Outside(const BoundField<Value>& bound, CQORDoc& doc)
{
    const std::optional<FieldInfo> taken = bound.taken(doc);
    if (taken && !InDomain(*taken, bound.value(doc)))
        return taken;
    return std::nullopt;
}

} // namespace

std::vector<InputOutside> InputsOutsideFields(CQORDoc& doc)
{
    std::vector<InputOutside> outside;
    for (const DocumentField& field : DocumentFieldsOf(doc.PracticeType))
        if (const std::optional<FieldInfo> taken = Outside(field, doc))
            outside.push_back({*taken, field.value(doc)});
    for (const DocumentCount& count : DocumentCountsOf(doc.PracticeType))
        if (const std::optional<FieldInfo> taken = Outside(count, doc))
            outside.push_back({*taken, static_cast<double>(count.value(doc))});
    return outside;
}

} // namespace qor
