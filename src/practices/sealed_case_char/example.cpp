/*
 * Loads the practice 7 example into the document's input but keeps the stored characteristic
 * points. It then sets the overheat to one step, so the calculation begins at the first point.
 */
#include "document/CQORDoc.h"
#include "practices/sealed_case_char/sealed_case_char.h"

namespace qor {

SealedCaseCharInput SealedCaseCharExample()
{
    SealedCaseCharInput example;
    example.L1 = 510;
    example.L2 = 640;
    example.h = 250;
    example.tc = 25;
    example.PGiven = 85;
    example.eps = 0.35;
    example.AccuracyLow = 1;
    example.AccuracyHigh = 2;
    example.TemperatureStep = 2;
    return example;
}

void LoadSealedCaseCharExample(CQORDoc& doc)
{
    SealedCaseCharInput& in = doc.In<SealedCaseCharInput>();
    const SealedCaseCharInput example = SealedCaseCharExample();
    // The points stay: only the continue command and files write them.
    const auto points = in.CharacteristicPoints;
    in = example;
    in.CharacteristicPoints = points;
    StartFromFirstStep(in);
}

} // namespace qor
