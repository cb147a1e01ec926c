#pragma once
// Computing the document's calculation without drawing it: afresh as new input does, or by the
// continue command of a staged calculation. The outcome carries the results and the questions
// asked; the document takes the page reached and what the calculation keeps in its input.
#include "reference/property_tables.h"
#include "report/practice_results.h"

namespace qor {

class CQORDoc;
class Prompts;

enum class ComputeStart { Afresh, Continue };

// The outcome is updated in place: a staged calculation goes on from the results it holds.
void ComputeCalculation(CQORDoc& doc, PracticeResults& outcome, Prompts& prompts,
                        const TemperatureSearchSetting& search, ComputeStart start);

// The continue command applies: a staged calculation that no check abandoned and that has not
// come to the answer it ends at, or new input.
bool CanContinue(const CQORDoc& doc, const PracticeResults& results);

} // namespace qor
