#pragma once
// The study a calculation's dialog opens with: the one it remembers, or one proposed around the
// input's value in the calculation; and a remembered study as the request it stands for.
#include "report/display_options.h"
#include "study/study.h"

#include <string>
#include <vector>

namespace qor {

inline constexpr int kProposedStudyPoints = 50;

struct StudyInput {
    FieldInfo info;
    double current = 0; // its value in the calculation
};

std::vector<StudyInput> StudyInputsOf(const CQORDoc& doc);

// From half to twice the value (the other way round below zero, -1 to 1 at zero), an end
// outside the input's domain moved to the value itself; 50 points evenly spaced.
StudyRange ProposedRange(double current, Domain domain);

// The remembered study while its input is still one of the calculation's; else the first input
// around its value, with every result and no goal.
RememberedStudy OpeningStudy(const CQORDoc& doc, const RememberedStudy* remembered);

// Every question of a staged calculation is answered as its dialog opens.
StudyRequest RequestOf(const RememberedStudy& study);

// "tk,sigma" from {"tk", "sigma"}, as a remembered study keeps its results.
std::string JoinedNames(const std::vector<std::string>& names);

} // namespace qor
