#include "document/inputs_outside.h"

#include "document/CQORDoc.h"
#include "document/practice_registry.h"

#include <limits>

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
    const PracticeEntry* practice = FindPractice(doc.PracticeType);
    if (!practice)
        return outside;
    for (const DocumentField& field : practice->fields)
        if (const std::optional<FieldInfo> taken = Outside(field, doc))
            outside.push_back({*taken, field.value(doc)});
    for (const DocumentCount& count : practice->counts)
        if (const std::optional<FieldInfo> taken = Outside(count, doc))
            outside.push_back({*taken, static_cast<double>(count.value(doc))});
    return outside;
}

std::optional<CQORDoc> WithUnknownInputs(CQORDoc& doc)
{
    std::optional<CQORDoc> taken;
    const PracticeEntry* practice = FindPractice(doc.PracticeType);
    if (!practice)
        return taken;
    for (const DocumentField& field : practice->fields)
        if (Outside(field, doc)) {
            if (!taken)
                taken = doc;
            field.value(*taken) = std::numeric_limits<double>::quiet_NaN();
        }
    return taken;
}

} // namespace qor
