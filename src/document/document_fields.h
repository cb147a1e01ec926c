#pragma once
// The number fields of every calculation reached through the document, for code that treats
// all calculations alike (checks over every practice, batch runs, the inputs a file holds
// outside their fields).
#include "document/input_fields.h"

#include <functional>
#include <optional>
#include <vector>

namespace qor {

class CQORDoc;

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
std::vector<DocumentField> DocumentFieldsOf(int code);
std::vector<DocumentCount> DocumentCountsOf(int code);

} // namespace qor
