#pragma once
// The inputs of the current calculation that lie outside their fields, as a file may hold them
// (the input pages refuse such values). The calculation takes each as unknown, so that what
// depends on it comes out undefined, while the document keeps it as the file has it.
#include "document/input_fields.h"

#include <functional>
#include <vector>

namespace qor {

class CQORDoc;

struct InputOutside {
    FieldInfo field; // as the calculation takes it
    double value;
};

// In the order of the calculation's tables: the number fields, then the counts.
std::vector<InputOutside> InputsOutsideFields(CQORDoc& doc);

// While it lives, every number input of the document's calculation outside its field reads
// NaN; the document gets the values back when it ends. A count cannot read NaN: the
// calculation takes it through KnownCount.
class UnknownInputs {
public:
    explicit UnknownInputs(CQORDoc& doc);
    ~UnknownInputs();
    UnknownInputs(const UnknownInputs&) = delete;
    UnknownInputs& operator=(const UnknownInputs&) = delete;

private:
    struct Held {
        std::function<double&(CQORDoc&)> value;
        double kept;
    };
    CQORDoc& doc_;
    std::vector<Held> held_;
};

} // namespace qor
