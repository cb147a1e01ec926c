#pragma once
// The inputs of the current calculation that lie outside their fields, as a file may hold them
// (the input pages refuse such values). The calculation takes each as unknown, so that what
// depends on it comes out undefined, while the document keeps it as the file has it.
#include "document/CQORDoc.h"
#include "document/input_fields.h"

#include <optional>
#include <vector>

namespace qor {

struct InputOutside {
    FieldInfo field; // as the calculation takes it
    double value;
};

struct PracticeEntry;

struct TakenInputs {
    // In the order of the calculation's tables: the number fields, then the counts.
    std::vector<InputOutside> outside;
    // The document as the calculation takes it: a copy with each number outside its field NaN;
    // nothing when every number lies in its field. A count cannot be NaN: the calculation takes
    // it through KnownCount.
    std::optional<CQORDoc> unknown;
};

// One look at the fields of the document's calculation.
TakenInputs TakeInputs(CQORDoc& doc, const PracticeEntry& practice);

} // namespace qor
