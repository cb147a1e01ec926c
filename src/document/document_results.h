#pragma once
// The reported numbers of every calculation reached through the document and its results, for
// code that treats all calculations alike (studies, the command line).
#include "document/practice_code.h"
#include "document/result_fields.h"

#include <functional>
#include <vector>

namespace qor {

class CQORDoc;
struct PracticeResults;

struct DocumentResult {
    ResultInfo info;
    std::function<double(const CQORDoc&, const PracticeResults&)> value;
};

// Empty for a code without a calculation.
std::vector<DocumentResult> DocumentResultsOf(PracticeCode code);

} // namespace qor
