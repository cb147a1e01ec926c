#pragma once
// The number fields of every calculation reached through the document, for code that treats
// all calculations alike (checks over every practice, batch runs).
#include "document/input_fields.h"

#include <functional>
#include <vector>

namespace qor {

class CQORDoc;

struct DocumentField {
    FieldInfo info;
    std::function<double&(CQORDoc&)> value;
};

// Empty for a code without a calculation.
std::vector<DocumentField> DocumentFieldsOf(int code);

} // namespace qor
