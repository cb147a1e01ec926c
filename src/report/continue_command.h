#pragma once
// The continue command of the staged calculations, as the program and qor-render use it.
#include "reference/property_tables.h"

namespace qor {

class Prompts;
class ReportView;

// Whether the calculation shown can go on: a staged calculation that no check has abandoned and
// that has not finished (one waiting to be computed afresh has not been judged yet).
bool CanContinue(const ReportView& view);

// Moves the calculation to its next stage, asking what that stage needs of the prompts, when
// it can go on; the view keeps the outcome.
void ContinueCalculation(ReportView& view, Prompts& prompts);

// The notice above a property table as the view's options show or hide it; closing it with
// OK keeps the choice in the options and saves them at once.
TemperatureSearchSetting SearchSetting(ReportView& view);

} // namespace qor
