#pragma once
// The number fields of every calculation reached through the document, for code that treats
// all calculations alike (checks over every practice, batch runs, the inputs a file holds
// outside their fields).
#include "document/CQORDoc.h"
#include "document/input_fields.h"
#include "document/practice_code.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace qor {

template <typename Value>
struct BoundField {
    FieldInfo info;
    std::function<Value&(CQORDoc&)> value;
    // The field as the calculation takes it with the document's choices (a diameter or an
    // area); nothing where they leave it out, as its input page then disables it.
    std::function<std::optional<FieldInfo>(const CQORDoc&)> taken;
};

using DocumentField = BoundField<double>;
// A whole-number field: a count.
using DocumentCount = BoundField<int>;

// Empty for a code without a calculation.
std::vector<DocumentField> DocumentFieldsOf(PracticeCode code);
std::vector<DocumentCount> DocumentCountsOf(PracticeCode code);

// How a calculation takes one of its fields, given its input record: as declared, as its
// choices make it, or not at all.
template <typename Input>
using FieldTaking = std::optional<FieldInfo> (*)(const Input&, double Input::*, const FieldInfo&);

// A calculation's table of number fields, bound through the document.
template <typename Input>
std::vector<DocumentField> BindFields(std::span<const InputField<Input>> fields, FieldTaking<Input> taking = nullptr)
{
    std::vector<DocumentField> bound;
    for (const InputField<Input>& field : fields)
        bound.push_back({field.info,
                         [member = field.value](CQORDoc& doc) -> double& { return doc.In<Input>().*member; },
                         [taking, member = field.value, info = field.info](const CQORDoc& doc) {
                             return taking ? taking(doc.In<Input>(), member, info) : std::optional(info);
                         }});
    return bound;
}

// A count the calculation always takes.
template <typename Input>
DocumentCount BindCount(const FieldInfo& info, int Input::*member)
{
    return {info, [member](CQORDoc& doc) -> int& { return doc.In<Input>().*member; },
            [info](const CQORDoc&) { return std::optional(info); }};
}

} // namespace qor
