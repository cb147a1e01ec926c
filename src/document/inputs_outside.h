#pragma once
// The inputs of the current calculation that lie outside their fields, as a file may hold them
// (the input pages refuse such values). The calculation takes each as unknown, so that what
// depends on it comes out undefined, while the document keeps it as the file has it.
#include "document/input_fields.h"

#include <vector>

namespace qor {

class CQORDoc;

struct InputOutside {
    FieldInfo field; // as the calculation takes it
    double value;
};

// In the order of the calculation's tables: the number fields, then the counts.
std::vector<InputOutside> InputsOutsideFields(CQORDoc& doc);

} // namespace qor
