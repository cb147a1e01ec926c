#pragma once
// The tolerance analysis a calculation's dialog opens with: the one it remembers, or none yet;
// and a remembered analysis as the request it stands for.
#include "document/CQORDoc.h"
#include "document/input_fields.h"
#include "report/display_options.h"
#include "study/tolerance_request.h"

#include <string>
#include <vector>

namespace qor {

struct ToleranceInput {
    FieldInfo info; // as the calculation takes it with the document's choices
    double nominal = 0;
};

// The inputs the calculation takes as the document stands, with their values.
std::vector<ToleranceInput> ToleranceInputsOf(const CQORDoc& doc);

// The remembered analysis, keeping the tolerances of inputs the calculation still takes and
// its result while it is one of the calculation's; else no tolerance, the first result, 10 000
// samples from seed 1 and no limit.
RememberedTolerance OpeningTolerance(const CQORDoc& doc, const RememberedTolerance* remembered);

// The parts the remembered analysis keeps; what cannot be read stays as a new request has it.
ToleranceRequest ToleranceRequestOf(const RememberedTolerance& remembered);

// A tolerance as typed into the dialog's cell of an input.
struct ToleranceEntry {
    std::string key; // the input's ASCII name
    std::string text;
    bool operator==(const ToleranceEntry&) const = default;
};

// "P=±10 %;tc=15..35", as a remembered analysis keeps its tolerances, and back.
std::string JoinedTolerances(const std::vector<ToleranceEntry>& entries);
std::vector<ToleranceEntry> SplitTolerances(const std::string& joined);

} // namespace qor
