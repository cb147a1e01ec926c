/*
 * Fills the practice 6 input with a worked example and loads it into the document, so that the
 * next calculation starts again from the zero approximation.
 */
#include "document/CQORDoc.h"
#include "practices/sealed_case_approx/sealed_case_approx.h"

namespace qor {

SealedCaseApproxInput SealedCaseApproxExample()
{
    SealedCaseApproxInput example;
    example.L1 = 120;
    example.L2 = 240;
    example.h = 300;
    example.tc = 25;
    example.P = 38;
    example.eps = 0.94;
    example.AccuracyLow = 1;
    example.AccuracyHigh = 2;
    return example;
}

void LoadSealedCaseApproxExample(CQORDoc& doc)
{
    doc.In<SealedCaseApproxInput>() = SealedCaseApproxExample();
    doc.Continued = 0;
}

} // namespace qor
