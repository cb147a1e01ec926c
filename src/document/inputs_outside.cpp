/*
 * Collects the inputs of a document's calculation that lie outside their fields, number fields
 * first and counts after, and builds the copy the calculation computes from.
 */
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
    // A binding that gives no field leaves its value unchecked, so the value counts as inside.
    const std::optional<FieldInfo> taken = bound.taken(doc);
    if (taken && !InDomain(*taken, bound.value(doc)))
        return taken;
    return std::nullopt;
}

} // namespace

TakenInputs TakeInputs(CQORDoc& doc, const PracticeEntry& practice)
{
    TakenInputs taken;
    for (const DocumentField& field : practice.fields)
        if (const std::optional<FieldInfo> info = Outside(field, doc)) {
            taken.outside.push_back({*info, field.value(doc)});
            // The copy is made at the first number found outside, from the unchanged document, and
            // is reused for every later one.
            if (!taken.unknown)
                taken.unknown = doc;
            field.value(*taken.unknown) = std::numeric_limits<double>::quiet_NaN();
        }
    for (const DocumentCount& count : practice.counts)
        if (const std::optional<FieldInfo> info = Outside(count, doc))
            taken.outside.push_back({*info, static_cast<double>(count.value(doc))});
    return taken;
}

} // namespace qor
