#pragma once
// The continue command of the staged calculations, as the program and qor-render use it.

namespace qor {

class ReportView;

// Whether the calculation shown can go on: a staged calculation that no check has abandoned
// (one waiting to be computed afresh has not been judged yet).
bool CanContinue(const ReportView& view);

// Moves the calculation to its next stage, asking what that stage needs, when it can go on;
// the inputs outside their fields are unknown to it as to the computation.
void ContinueCalculation(ReportView& view);

} // namespace qor
